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
        <source>Filter the countries</source>
        <translation>Filtrar los países</translation>
    </message>
    <message>
        <source>Names in ASCII (Müller → Muller)</source>
        <translation>Nombres en ASCII (Muñoz → Munoz)</translation>
    </message>
    <message>
        <source>One contact per ID</source>
        <translation>Un contacto por ID</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Escribir</translation>
    </message>
    <message>
        <source>Write the first 100,000</source>
        <translation>Escribir los primeros 100.000</translation>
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
        <source>%1 of %2 chosen</source>
        <translation>%1 de %2 elegidos</translation>
    </message>
    <message>
        <source> — more than the radio takes: it keeps the first %1</source>
        <translation> — más de los que admite la radio: guarda los primeros %1</translation>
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
</context>
</TS>
