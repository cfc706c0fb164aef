# SPDX-License-Identifier: GPL-3.0-or-later
# veltrano_embed_manifest(<target> [COMMON_CONTROLS])
# Embeds the application manifest into a Windows program file (resource 1 of type RT_MANIFEST,
# the one Windows reads when it starts the process):
# - longPathAware: Windows 10 (1607 and later, with the system's long-path setting on) lets the
#   program's own calls and those of the libraries it loads reach paths beyond MAX_PATH; the
#   programs give long names the \\?\ form themselves too, for systems where it is off;
# - activeCodePage UTF-8: Windows 10 (1903 and later) makes UTF-8 the ANSI code page of the
#   process, so that what still takes narrow names (the C run-time's, a library's) takes the
#   program's UTF-8 names. Older systems and Wine ignore both, which is why the programs' own
#   calls use the wide API;
# - the Windows versions the program was made for (supportedOS), so that the system gives it their
#   behaviour rather than that of Windows Vista, and it runs as the user who starts it (asInvoker);
# - COMMON_CONTROLS: version 6 of the common controls, which native dialogs draw with.
function(veltrano_embed_manifest target)
  cmake_parse_arguments(ARG "COMMON_CONTROLS" "" "" ${ARGN})
  set(dependency "")
  if(ARG_COMMON_CONTROLS)
    set(dependency "  <dependency>
    <dependentAssembly>
      <assemblyIdentity type=\"win32\" name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"
                        processorArchitecture=\"*\" publicKeyToken=\"6595b64144ccf1df\" language=\"*\"/>
    </dependentAssembly>
  </dependency>
")
  endif()
  set(manifest "${CMAKE_CURRENT_BINARY_DIR}/${target}.manifest")
  file(GENERATE OUTPUT "${manifest}" CONTENT
"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>
<assembly xmlns=\"urn:schemas-microsoft-com:asm.v1\" manifestVersion=\"1.0\">
  <trustInfo xmlns=\"urn:schemas-microsoft-com:asm.v3\">
    <security>
      <requestedPrivileges>
        <requestedExecutionLevel level=\"asInvoker\" uiAccess=\"false\"/>
      </requestedPrivileges>
    </security>
  </trustInfo>
  <compatibility xmlns=\"urn:schemas-microsoft-com:compatibility.v1\">
    <application>
      <!-- Windows 10 and 11 -->
      <supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>
      <!-- Windows 8.1 -->
      <supportedOS Id=\"{1f676c76-80e1-4239-95bb-83d0f6d0da78}\"/>
      <!-- Windows 8 -->
      <supportedOS Id=\"{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}\"/>
      <!-- Windows 7 -->
      <supportedOS Id=\"{35138b9a-5d96-4fbd-8e2d-a2440225f93a}\"/>
    </application>
  </compatibility>
  <application xmlns=\"urn:schemas-microsoft-com:asm.v3\">
    <windowsSettings>
      <longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true</longPathAware>
      <activeCodePage xmlns=\"http://schemas.microsoft.com/SMI/2019/WindowsSettings\">UTF-8</activeCodePage>
    </windowsSettings>
  </application>
${dependency}</assembly>
")
  set(rc "${CMAKE_CURRENT_BINARY_DIR}/${target}_manifest.rc")
  file(GENERATE OUTPUT "${rc}" CONTENT
"// Generated: the application manifest of ${target} (1 = the process's manifest, 24 = RT_MANIFEST).
1 24 \"${manifest}\"
")
  target_sources(${target} PRIVATE "${rc}")
  # The resource compiler reads the manifest: a changed manifest builds the resource again.
  set_source_files_properties("${rc}" PROPERTIES OBJECT_DEPENDS "${manifest}")
endfunction()
