<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ContactChoiceDialog</name>
    <message>
        <source>Choose contacts for the radio</source>
        <translation>Elegir los contactos para la radio</translation>
    </message>
    <message>
        <source>&amp;Countries:</source>
        <translation>&amp;Países:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Filter the countries and regions</source>
        <translation>Filtrar los países y las regiones</translation>
    </message>
    <message>
        <source>&amp;Most wanted first</source>
        <translation>Los más &amp;deseados primero</translation>
    </message>
    <message>
        <source>Most wanted first</source>
        <translation>Los más deseados primero</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>&amp;Fill the radio</source>
        <translation>&amp;Llenar la radio</translation>
    </message>
    <message>
        <source>Names in &amp;ASCII (Müller → Muller)</source>
        <translation>Nombres en &amp;ASCII (Muñoz → Munoz)</translation>
    </message>
    <message>
        <source>&amp;One contact per ID</source>
        <translation>&amp;Un contacto por ID</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Escribir</translation>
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
        <translation>Informe de error</translation>
    </message>
</context>
<context>
    <name>ReportAssistant</name>
    <message>
        <source>Kontaktdaten</source>
        <translation>Datos de contacto</translation>
    </message>
    <message>
        <source>Damit wir Sie bei Rückfragen erreichen können.</source>
        <translation>Para que podamos ponernos en contacto con usted si tenemos preguntas.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>E-Mail-Adresse:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Was haben Sie getan, als der Fehler auftrat?</source>
        <translation>¿Qué estaba haciendo cuando se produjo el error?</translation>
    </message>
    <message>
        <source>Bildschirmfoto</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Ein Bild der Fenster der Anwendung wird mitgeschickt.</source>
        <translation>Se envía también una imagen de las ventanas de la aplicación.</translation>
    </message>
    <message>
        <source>Bildschirmfoto anhängen</source>
        <translation>Adjuntar la captura de pantalla</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceModel</name>
    <message>
        <source>(no country)</source>
        <translation>(sin país)</translation>
    </message>
    <message>
        <source>This database holds %1 contacts; the radio takes %2.</source>
        <translation>Esta base de datos contiene %1 contactos; la radio admite %2.</translation>
    </message>
    <message>
        <source>(no region)</source>
        <translation>(sin región)</translation>
    </message>
    <message>
        <source>your own contacts %1</source>
        <translation>sus contactos propios %1</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>sin %1</translation>
    </message>
    <message>
        <source>%1 more rows left out</source>
        <translation>sin otras %1 filas</translation>
    </message>
    <message>
        <source>the first %1 of the database</source>
        <translation>los primeros %1 de la base de datos</translation>
    </message>
    <message>
        <source>%1 in part</source>
        <translation>%1 en parte</translation>
    </message>
    <message>
        <source>then the nearest %1 (%2)</source>
        <translation>luego los %1 más cercanos (%2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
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
        <translation>Sus propios contactos %1</translation>
    </message>
</context>
<context>
    <name>veltrano::DatabaseFetch</name>
    <message>
        <source>The server of the database could not be reached. Check the internet connection and try again.</source>
        <translation>No se pudo conectar con el servidor de la base de datos. Compruebe la conexión a Internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1). Check the computer&apos;s date and time; a network that intercepts secure connections needs its administrator.</source>
        <translation>Se rechazó el certificado del servidor (%1). Compruebe la fecha y la hora del ordenador; en una red que intercepta las conexiones seguras, consulte a su administrador.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1). Try again later.</source>
        <translation>El servidor respondió con un error (%1). Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The server sent more than a user database can be (over 256 MiB), so the fetch was given up. Try again later.</source>
        <translation>El servidor envió más de lo que puede ocupar una base de datos de usuarios (más de 256 MiB), así que se abandonó la descarga. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The server stopped sending, or sent too slowly. Check the internet connection and try again.</source>
        <translation>El servidor dejó de enviar, o enviaba demasiado despacio. Compruebe la conexión a Internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The transfer broke off before the database was complete. Check the internet connection and try again.</source>
        <translation>La transferencia se interrumpió antes de que la base de datos estuviera completa. Compruebe la conexión a Internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The server sent something other than the user database (%1). Try again later.</source>
        <translation>El servidor envió algo distinto de la base de datos de usuarios (%1). Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The disk of %1 is full. Make room on it and try again.</source>
        <translation>El disco de %1 está lleno. Libere espacio y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The database cannot be saved in %1 (%2). Check that the folder can be written.</source>
        <translation>No se puede guardar la base de datos en %1 (%2). Compruebe que se puede escribir en la carpeta.</translation>
    </message>
    <message>
        <source>The server sent the fetch on to where it is not followed (%1).</source>
        <translation>El servidor redirigió la descarga a una dirección que no se sigue (%1).</translation>
    </message>
    <message>
        <source>The fetch was cancelled.</source>
        <translation>Se canceló la descarga.</translation>
    </message>
    <message>
        <source>The database could not be fetched (%1).</source>
        <translation>No se pudo descargar la base de datos (%1).</translation>
    </message>
    <message>
        <source>The earlier copy, if any, is unchanged.</source>
        <translation>La copia anterior, si la hay, no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>veltrano::ExceptionReporter</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Datei &quot;%1&quot; kann nicht erstellt werden.</source>
        <translation>No se puede crear el fichero &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>veltrano::FailureAdvice</name>
    <message>
        <source>The disk is full: the contacts file %1 could not be written. Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>El disco está lleno: no se pudo escribir el fichero de contactos %1. Libere espacio en él, o copie la base de datos en otra unidad y elíjala allí; un fichero de contactos anterior con ese nombre no ha cambiado.</translation>
    </message>
    <message>
        <source>The disk is full: the contacts file %1 could not be written (%2 free). Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>El disco está lleno: no se pudo escribir el fichero de contactos %1 (%2 libres). Libere espacio en él, o copie la base de datos en otra unidad y elíjala allí; un fichero de contactos anterior con ese nombre no ha cambiado.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: choose the database file in it and press Transform again.</source>
        <translation>%1 es una carpeta, no un fichero: elija dentro de ella el fichero de la base de datos y vuelva a pulsar «Convertir».</translation>
    </message>
    <message>
        <source>Another program holds %1 open: close the file there and press Transform again.</source>
        <translation>Otro programa mantiene abierto %1: cierre allí el fichero y vuelva a pulsar «Convertir».</translation>
    </message>
    <message>
        <source>%1 cannot be read: you may not read it, or another program holds it open. Copy it into a folder of your own, or close that program, and press Transform again.</source>
        <translation>No se puede leer %1: no tiene permiso para leerlo, u otro programa lo mantiene abierto. Cópielo en una carpeta propia, o cierre ese programa, y vuelva a pulsar «Convertir».</translation>
    </message>
    <message>
        <source>%1 cannot be read as a database file: it is no plain file, or it changed while it was read. Choose the database file and press Transform again.</source>
        <translation>No se puede leer %1 como fichero de base de datos: no es un fichero normal, o cambió mientras se leía. Elija el fichero de la base de datos y vuelva a pulsar «Convertir».</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2): close the program that holds it, or choose another copy of the database, and press Transform again.</source>
        <translation>No se puede abrir %1 (%2): cierre el programa que lo mantiene abierto, o elija otra copia de la base de datos, y vuelva a pulsar «Convertir».</translation>
    </message>
    <message>
        <source>The contacts file %1 is write-protected: remove its protection, or copy the database into another folder and choose it there, and press Transform again.</source>
        <translation>El fichero de contactos %1 está protegido contra escritura: quite su protección, o copie la base de datos en otra carpeta y elíjala allí, y vuelva a pulsar «Convertir».</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: a folder of that name stands in its place. Rename or move that folder, or choose the database in another folder.</source>
        <translation>No se puede escribir el fichero de contactos %1: en su lugar hay una carpeta con ese nombre. Cambie el nombre de esa carpeta o muévala, o elija la base de datos en otra carpeta.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: the drive is read-only. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>No se puede escribir el fichero de contactos %1: la unidad es de solo lectura. Elija otra carpeta o copie la base de datos en una carpeta en la que pueda escribir, elíjala allí y vuelva a pulsar «Convertir».</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: its folder is read-only for you. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>No se puede escribir el fichero de contactos %1: no tiene permiso para escribir en su carpeta. Elija otra carpeta o copie la base de datos en una carpeta en la que pueda escribir, elíjala allí y vuelva a pulsar «Convertir».</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>No se puede escribir el fichero de contactos %1 (%2): elija otra carpeta o copie la base de datos en una carpeta en la que pueda escribir, elíjala allí y vuelva a pulsar «Convertir».</translation>
    </message>
    <message>
        <source>The contacts file %1 could not be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>No se pudo escribir el fichero de contactos %1 (%2): elija otra carpeta o copie la base de datos en una carpeta en la que pueda escribir, elíjala allí y vuelva a pulsar «Convertir».</translation>
    </message>
    <message>
        <source>%1 has its fields separated by &apos;;&apos;, as a spreadsheet program saves CSV in many languages, so no contacts file was written: save it with commas between the fields and press Transform again.</source>
        <translation>Los campos de %1 están separados por «;», como guarda el CSV una hoja de cálculo en muchos idiomas, así que no se escribió ningún fichero de contactos: guárdelo con comas entre los campos y vuelva a pulsar «Convertir».</translation>
    </message>
    <message>
        <source>%1 is a PDF document, not a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 es un documento PDF, no una base de datos de usuarios, así que no se escribió ningún fichero de contactos. Elija la propia base de datos (UserDb.bin, o user.csv de radioid.net).</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet or an archive, not a user database, so no contacts file was written: save the database as CSV with commas between the fields and choose that file.</source>
        <translation>%1 es una hoja de cálculo o un archivo comprimido, no una base de datos de usuarios, así que no se escribió ningún fichero de contactos: guarde la base de datos como CSV con comas entre los campos y elija ese fichero.</translation>
    </message>
    <message>
        <source>%1 is a web page, not the database, so no contacts file was written: fetch the database itself with &quot;Fetch today&apos;s database&quot; or save the file that the page links to.</source>
        <translation>%1 es una página web, no la base de datos, así que no se escribió ningún fichero de contactos: descargue la propia base de datos con «Descargar la base de datos de hoy» o guarde el fichero al que enlaza la página.</translation>
    </message>
    <message>
        <source>%1 holds no record of a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 no contiene ningún registro de una base de datos de usuarios, así que no se escribió ningún fichero de contactos. Elija la propia base de datos (UserDb.bin, o user.csv de radioid.net).</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (&quot;Unicode&quot;): open it in an editor, save it as UTF-8 or ANSI, and press Transform again.</source>
        <translation>%1 es texto UTF-16 («Unicode»): ábralo en un editor, guárdelo como UTF-8 o ANSI y vuelva a pulsar «Convertir».</translation>
    </message>
</context>
<context>
    <name>veltrano::OpenDialog</name>
    <message>
        <source>Laden der USERDB.BIN</source>
        <translation>Cargar USERDB.BIN</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los ficheros</translation>
    </message>
</context>
<context>
    <name>veltrano::ReportAssistant</name>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>Siguie&amp;nte &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertig stellen</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>veltrano::ReporterSettings</name>
    <message>
        <source>In der Anwendung trat ein Fehler auf</source>
        <translation>Se ha producido un error en la aplicación</translation>
    </message>
    <message>
        <source>Die Datei &quot;%modname%&quot; scheint defekt zu sein!</source>
        <translation>¡El fichero &quot;%modname%&quot; parece estar dañado!</translation>
    </message>
    <message>
        <source>Sende einen Fehlerbericht</source>
        <translation>Enviar informe de error</translation>
    </message>
    <message>
        <source>Fehlerbericht speichern</source>
        <translation>Guardar informe de error</translation>
    </message>
    <message>
        <source>Fehlerbericht anzeigen</source>
        <translation>Mostrar informe de error</translation>
    </message>
    <message>
        <source>Anwendung fortsetzen</source>
        <translation>Continuar la aplicación</translation>
    </message>
    <message>
        <source>Anwendung neu starten</source>
        <translation>Reiniciar la aplicación</translation>
    </message>
    <message>
        <source>Anwendung schließen</source>
        <translation>Cerrar la aplicación</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Un momento, por favor...</translation>
    </message>
    <message>
        <source>Fehlerbericht der Anwendung %appname%</source>
        <translation>Informe de error de la aplicación %appname%</translation>
    </message>
    <message>
        <source>Fehlerbericht wurde als Anlage beigefügt.</source>
        <translation>Se adjunta el informe de error.</translation>
    </message>
    <message>
        <source>Sende Fehlerbericht per E-Mail</source>
        <translation>Enviando el informe de error por correo electrónico</translation>
    </message>
    <message>
        <source>Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!</source>
        <translation>¡Lo sentimos, el envío del informe de error por correo electrónico ha fallado!</translation>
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
        <translation>Convertir UserDb.bin para MD9600/MD2017</translation>
    </message>
    <message>
        <source>Select UserDb.bin first</source>
        <translation>Elija primero UserDb.bin</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Process action</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>File not exists or blocked</source>
        <translation>El fichero no existe o está bloqueado</translation>
    </message>
    <message>
        <source>Choose the database file (F4)</source>
        <translation>Elegir el fichero de la base de datos (F4)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Scroll the log up and down</source>
        <translation>Desplazar el registro hacia arriba y hacia abajo</translation>
    </message>
    <message>
        <source>Scroll the log sideways</source>
        <translation>Desplazar el registro lateralmente</translation>
    </message>
    <message>
        <source>&amp;Fetch today&apos;s database</source>
        <translation>&amp;Descargar la base de hoy</translation>
    </message>
    <message>
        <source>Open f&amp;older</source>
        <translation>Abrir la ca&amp;rpeta</translation>
    </message>
    <message>
        <source>O&amp;wn contacts...</source>
        <translation>&amp;Mis contactos...</translation>
    </message>
    <message>
        <source>Choose your own contacts</source>
        <translation>Elegir sus contactos propios</translation>
    </message>
    <message>
        <source>Fetch today&apos;s database</source>
        <translation>Descargar la base de datos de hoy</translation>
    </message>
    <message>
        <source>Open the folder of the contacts file</source>
        <translation>Abrir la carpeta del fichero de contactos</translation>
    </message>
    <message>
        <source>Choose the file of your own contacts</source>
        <translation>Elegir el fichero de sus contactos propios</translation>
    </message>
    <message>
        <source>The file of your own contacts %1 does not exist or is blocked. Choose it again with &quot;Own contacts&quot;.</source>
        <translation>El fichero de sus contactos propios %1 no existe o está bloqueado. Vuelva a elegirlo con «Contactos propios».</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2). Check that it is no file and that its parent folder can be written.</source>
        <translation>No se puede crear la carpeta %1 (%2). Compruebe que no es un fichero y que se puede escribir en la carpeta superior.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel the fetch</source>
        <translation>Cancelar la descarga</translation>
    </message>
    <message>
        <source>Go on adding your own contacts of %1 to every contacts file?</source>
        <translation>¿Seguir añadiendo sus contactos propios de %1 a cada fichero de contactos?</translation>
    </message>
    <message>
        <source>No file of your own contacts</source>
        <translation>Ningún fichero de contactos propios</translation>
    </message>
</context>
</TS>
