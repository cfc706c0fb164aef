<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ContactChoiceDialog</name>
    <message>
        <source>Choose contacts for the radio</source>
        <translation>Choose contacts for the radio</translation>
    </message>
    <message>
        <source>&amp;Countries:</source>
        <translation>&amp;Countries:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Countries</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Filter the countries and regions</source>
        <translation>Filter the countries and regions</translation>
    </message>
    <message>
        <source>&amp;Most wanted first</source>
        <translation>&amp;Most wanted first</translation>
    </message>
    <message>
        <source>Most wanted first</source>
        <translation>Most wanted first</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Up</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Down</translation>
    </message>
    <message>
        <source>&amp;Fill the radio</source>
        <translation>&amp;Fill the radio</translation>
    </message>
    <message>
        <source>Names in &amp;ASCII (Müller → Muller)</source>
        <translation>Names in &amp;ASCII (Müller → Muller)</translation>
    </message>
    <message>
        <source>&amp;One contact per ID</source>
        <translation>&amp;One contact per ID</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Write</translation>
    </message>
</context>
<context>
    <name>FailureBox</name>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Fehlerbericht</source>
        <translation>Bug report</translation>
    </message>
</context>
<context>
    <name>ReportAssistant</name>
    <message>
        <source>Kontaktdaten</source>
        <translation>Contact details</translation>
    </message>
    <message>
        <source>Damit wir Sie bei Rückfragen erreichen können.</source>
        <translation>So that we can reach you if we have questions.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>E-Mail-Adresse:</source>
        <translation>E-mail address:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Was haben Sie getan, als der Fehler auftrat?</source>
        <translation>What were you doing when the error occurred?</translation>
    </message>
    <message>
        <source>Bildschirmfoto</source>
        <translation>Screenshot</translation>
    </message>
    <message>
        <source>Ein Bild der Fenster der Anwendung wird mitgeschickt.</source>
        <translation>A picture of the application&apos;s windows is sent along.</translation>
    </message>
    <message>
        <source>Bildschirmfoto anhängen</source>
        <translation>Attach the screenshot</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceModel</name>
    <message>
        <source>(no country)</source>
        <translation>(no country)</translation>
    </message>
    <message>
        <source>This database holds %1 contacts; the radio takes %2.</source>
        <translation>This database holds %1 contacts; the radio takes %2.</translation>
    </message>
    <message>
        <source>(no region)</source>
        <translation>(no region)</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 of %3</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>%1 left out</translation>
    </message>
    <message>
        <source>%1 more rows left out</source>
        <translation>%1 more rows left out</translation>
    </message>
    <message>
        <source>the first %1 of the database</source>
        <translation>the first %1 of the database</translation>
    </message>
    <message>
        <source>%1 in part</source>
        <translation>%1 in part</translation>
    </message>
    <message>
        <source>then the nearest %1 (%2)</source>
        <translation>then the nearest %1 (%2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>your own contacts %1</source>
        <translation>your own contacts %1</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceOrder</name>
    <message>
        <source>%1 — %2 · %3</source>
        <translation>%1 — %2 · %3</translation>
    </message>
    <message>
        <source>Your own contacts %1</source>
        <translation>Your own contacts %1</translation>
    </message>
</context>
<context>
    <name>veltrano::DatabaseFetch</name>
    <message>
        <source>The server of the database could not be reached. Check the internet connection and try again.</source>
        <translation>The server of the database could not be reached. Check the internet connection and try again.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1). Check the computer&apos;s date and time; a network that intercepts secure connections needs its administrator.</source>
        <translation>The server&apos;s certificate was refused (%1). Check the computer&apos;s date and time; a network that intercepts secure connections needs its administrator.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1). Try again later.</source>
        <translation>The server answered with an error (%1). Try again later.</translation>
    </message>
    <message>
        <source>The server sent more than a user database can be (over 256 MiB), so the fetch was given up. Try again later.</source>
        <translation>The server sent more than a user database can be (over 256 MiB), so the fetch was given up. Try again later.</translation>
    </message>
    <message>
        <source>The server stopped sending, or sent too slowly. Check the internet connection and try again.</source>
        <translation>The server stopped sending, or sent too slowly. Check the internet connection and try again.</translation>
    </message>
    <message>
        <source>The transfer broke off before the database was complete. Check the internet connection and try again.</source>
        <translation>The transfer broke off before the database was complete. Check the internet connection and try again.</translation>
    </message>
    <message>
        <source>The server sent something other than the user database (%1). Try again later.</source>
        <translation>The server sent something other than the user database (%1). Try again later.</translation>
    </message>
    <message>
        <source>The disk of %1 is full. Make room on it and try again.</source>
        <translation>The disk of %1 is full. Make room on it and try again.</translation>
    </message>
    <message>
        <source>The database cannot be saved in %1 (%2). Check that the folder can be written.</source>
        <translation>The database cannot be saved in %1 (%2). Check that the folder can be written.</translation>
    </message>
    <message>
        <source>The server sent the fetch on to where it is not followed (%1).</source>
        <translation>The server sent the fetch on to where it is not followed (%1).</translation>
    </message>
    <message>
        <source>The fetch was cancelled.</source>
        <translation>The fetch was cancelled.</translation>
    </message>
    <message>
        <source>The database could not be fetched (%1).</source>
        <translation>The database could not be fetched (%1).</translation>
    </message>
    <message>
        <source>The earlier copy, if any, is unchanged.</source>
        <translation>The earlier copy, if any, is unchanged.</translation>
    </message>
</context>
<context>
    <name>veltrano::ExceptionReporter</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht erstellt werden.</source>
        <translation>File &quot;%1&quot; cannot be created.</translation>
    </message>
</context>
<context>
    <name>veltrano::FailureAdvice</name>
    <message>
        <source>The disk is full: the contacts file %1 could not be written. Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>The disk is full: the contacts file %1 could not be written. Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</translation>
    </message>
    <message>
        <source>The disk is full: the contacts file %1 could not be written (%2 free). Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>The disk is full: the contacts file %1 could not be written (%2 free). Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: choose the database file in it and press Transform again.</source>
        <translation>%1 is a folder, not a file: choose the database file in it and press Transform again.</translation>
    </message>
    <message>
        <source>Another program holds %1 open: close the file there and press Transform again.</source>
        <translation>Another program holds %1 open: close the file there and press Transform again.</translation>
    </message>
    <message>
        <source>%1 cannot be read: you may not read it, or another program holds it open. Copy it into a folder of your own, or close that program, and press Transform again.</source>
        <translation>%1 cannot be read: you may not read it, or another program holds it open. Copy it into a folder of your own, or close that program, and press Transform again.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a database file: it is no plain file, or it changed while it was read. Choose the database file and press Transform again.</source>
        <translation>%1 cannot be read as a database file: it is no plain file, or it changed while it was read. Choose the database file and press Transform again.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2): close the program that holds it, or choose another copy of the database, and press Transform again.</source>
        <translation>%1 cannot be opened (%2): close the program that holds it, or choose another copy of the database, and press Transform again.</translation>
    </message>
    <message>
        <source>The contacts file %1 is write-protected: remove its protection, or copy the database into another folder and choose it there, and press Transform again.</source>
        <translation>The contacts file %1 is write-protected: remove its protection, or copy the database into another folder and choose it there, and press Transform again.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: a folder of that name stands in its place. Rename or move that folder, or choose the database in another folder.</source>
        <translation>The contacts file %1 cannot be written: a folder of that name stands in its place. Rename or move that folder, or choose the database in another folder.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: the drive is read-only. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>The contacts file %1 cannot be written: the drive is read-only. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: its folder is read-only for you. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>The contacts file %1 cannot be written: its folder is read-only for you. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>The contacts file %1 cannot be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</translation>
    </message>
    <message>
        <source>The contacts file %1 could not be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>The contacts file %1 could not be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (&quot;Unicode&quot;): open it in an editor, save it as UTF-8 or ANSI, and press Transform again.</source>
        <translation>%1 is UTF-16 text (&quot;Unicode&quot;): open it in an editor, save it as UTF-8 or ANSI, and press Transform again.</translation>
    </message>
    <message>
        <source>%1 has its fields separated by &apos;;&apos;, as a spreadsheet program saves CSV in many languages, so no contacts file was written: save it with commas between the fields and press Transform again.</source>
        <translation>%1 has its fields separated by &apos;;&apos;, as a spreadsheet program saves CSV in many languages, so no contacts file was written: save it with commas between the fields and press Transform again.</translation>
    </message>
    <message>
        <source>%1 is a PDF document, not a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 is a PDF document, not a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet or an archive, not a user database, so no contacts file was written: save the database as CSV with commas between the fields and choose that file.</source>
        <translation>%1 is a spreadsheet or an archive, not a user database, so no contacts file was written: save the database as CSV with commas between the fields and choose that file.</translation>
    </message>
    <message>
        <source>%1 is a web page, not the database, so no contacts file was written: fetch the database itself with &quot;Fetch today&apos;s database&quot; or save the file that the page links to.</source>
        <translation>%1 is a web page, not the database, so no contacts file was written: fetch the database itself with &quot;Fetch today&apos;s database&quot; or save the file that the page links to.</translation>
    </message>
    <message>
        <source>%1 holds no record of a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 holds no record of a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</translation>
    </message>
</context>
<context>
    <name>veltrano::OpenDialog</name>
    <message>
        <source>Laden der USERDB.BIN</source>
        <translation>Load USERDB.BIN</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
</context>
<context>
    <name>veltrano::ReportAssistant</name>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Back</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Next &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertig stellen</source>
        <translation>&amp;Finish</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>veltrano::ReporterSettings</name>
    <message>
        <source>In der Anwendung trat ein Fehler auf</source>
        <translation>An error occurred in the application</translation>
    </message>
    <message>
        <source>Die Datei &quot;%modname%&quot; scheint defekt zu sein!</source>
        <translation>The file &quot;%modname%&quot; seems to be damaged!</translation>
    </message>
    <message>
        <source>Sende einen Fehlerbericht</source>
        <translation>Send a bug report</translation>
    </message>
    <message>
        <source>Fehlerbericht speichern</source>
        <translation>Save the bug report</translation>
    </message>
    <message>
        <source>Fehlerbericht anzeigen</source>
        <translation>Show the bug report</translation>
    </message>
    <message>
        <source>Anwendung fortsetzen</source>
        <translation>Continue the application</translation>
    </message>
    <message>
        <source>Anwendung neu starten</source>
        <translation>Restart the application</translation>
    </message>
    <message>
        <source>Anwendung schließen</source>
        <translation>Close the application</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>One moment, please...</translation>
    </message>
    <message>
        <source>Fehlerbericht der Anwendung %appname%</source>
        <translation>Bug report of the application %appname%</translation>
    </message>
    <message>
        <source>Fehlerbericht wurde als Anlage beigefügt.</source>
        <translation>The bug report is attached.</translation>
    </message>
    <message>
        <source>Sende Fehlerbericht per E-Mail</source>
        <translation>Sending the bug report by e-mail</translation>
    </message>
    <message>
        <source>Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!</source>
        <translation>Sorry, sending the bug report by e-mail did not work!</translation>
    </message>
</context>
<context>
    <name>veltrano::TfrmUserDb</name>
    <message>
        <source>Ver.: </source>
        <translation>Ver.: </translation>
    </message>
    <message>
        <source>Transform UserDb.bin for MD9600/MD2017 usage</source>
        <translation>Transform UserDb.bin for MD9600/MD2017 usage</translation>
    </message>
    <message>
        <source>Select UserDb.bin first</source>
        <translation>Select UserDb.bin first</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transform</translation>
    </message>
    <message>
        <source>Process action</source>
        <translation>Process action</translation>
    </message>
    <message>
        <source>File not exists or blocked</source>
        <translation>File not exists or blocked</translation>
    </message>
    <message>
        <source>Choose the database file (F4)</source>
        <translation>Choose the database file (F4)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Scroll the log up and down</source>
        <translation>Scroll the log up and down</translation>
    </message>
    <message>
        <source>Scroll the log sideways</source>
        <translation>Scroll the log sideways</translation>
    </message>
    <message>
        <source>&amp;Fetch today&apos;s database</source>
        <translation>&amp;Fetch today&apos;s database</translation>
    </message>
    <message>
        <source>Open f&amp;older</source>
        <translation>Open f&amp;older</translation>
    </message>
    <message>
        <source>Fetch today&apos;s database</source>
        <translation>Fetch today&apos;s database</translation>
    </message>
    <message>
        <source>Open the folder of the contacts file</source>
        <translation>Open the folder of the contacts file</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2). Check that it is no file and that its parent folder can be written.</source>
        <translation>The folder %1 cannot be made (%2). Check that it is no file and that its parent folder can be written.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancel the fetch</source>
        <translation>Cancel the fetch</translation>
    </message>
    <message>
        <source>O&amp;wn contacts...</source>
        <translation>O&amp;wn contacts...</translation>
    </message>
    <message>
        <source>Choose your own contacts</source>
        <translation>Choose your own contacts</translation>
    </message>
    <message>
        <source>Choose the file of your own contacts</source>
        <translation>Choose the file of your own contacts</translation>
    </message>
    <message>
        <source>The file of your own contacts %1 does not exist or is blocked. Choose it again with &quot;Own contacts&quot;.</source>
        <translation>The file of your own contacts %1 does not exist or is blocked. Choose it again with &quot;Own contacts&quot;.</translation>
    </message>
    <message>
        <source>Go on adding your own contacts of %1 to every contacts file?</source>
        <translation>Go on adding your own contacts of %1 to every contacts file?</translation>
    </message>
    <message>
        <source>No file of your own contacts</source>
        <translation>No file of your own contacts</translation>
    </message>
</context>
</TS>
