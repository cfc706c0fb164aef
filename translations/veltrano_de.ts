<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ContactChoiceDialog</name>
    <message>
        <source>Choose contacts for the radio</source>
        <translation>Kontakte für das Funkgerät wählen</translation>
    </message>
    <message>
        <source>&amp;Countries:</source>
        <translation>&amp;Länder:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Filter the countries and regions</source>
        <translation>Länder und Regionen filtern</translation>
    </message>
    <message>
        <source>&amp;Most wanted first</source>
        <translation>&amp;Meistgewünschte zuerst</translation>
    </message>
    <message>
        <source>Most wanted first</source>
        <translation>Meistgewünschte zuerst</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Fill the radio</source>
        <translation>Funkgerät &amp;füllen</translation>
    </message>
    <message>
        <source>Names in &amp;ASCII (Müller → Muller)</source>
        <translation>Namen in &amp;ASCII (Müller → Muller)</translation>
    </message>
    <message>
        <source>&amp;One contact per ID</source>
        <translation>&amp;Ein Kontakt je ID</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Schreiben</translation>
    </message>
</context>
<context>
    <name>FailureBox</name>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Fehlerbericht</source>
        <translation>Fehlerbericht</translation>
    </message>
</context>
<context>
    <name>ReportAssistant</name>
    <message>
        <source>Kontaktdaten</source>
        <translation>Kontaktdaten</translation>
    </message>
    <message>
        <source>Damit wir Sie bei Rückfragen erreichen können.</source>
        <translation>Damit wir Sie bei Rückfragen erreichen können.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>E-Mail-Adresse:</source>
        <translation>E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Was haben Sie getan, als der Fehler auftrat?</source>
        <translation>Was haben Sie getan, als der Fehler auftrat?</translation>
    </message>
    <message>
        <source>Bildschirmfoto</source>
        <translation>Bildschirmfoto</translation>
    </message>
    <message>
        <source>Ein Bild der Fenster der Anwendung wird mitgeschickt.</source>
        <translation>Ein Bild der Fenster der Anwendung wird mitgeschickt.</translation>
    </message>
    <message>
        <source>Bildschirmfoto anhängen</source>
        <translation>Bildschirmfoto anhängen</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceModel</name>
    <message>
        <source>(no country)</source>
        <translation>(kein Land)</translation>
    </message>
    <message>
        <source>This database holds %1 contacts; the radio takes %2.</source>
        <translation>Diese Datenbank enthält %1 Kontakte; das Funkgerät nimmt %2.</translation>
    </message>
    <message>
        <source>(no region)</source>
        <translation>(keine Region)</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 von %3</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>%1 bleibt draußen</translation>
    </message>
    <message>
        <source>%1 more rows left out</source>
        <translation>%1 weitere Zeilen bleiben draußen</translation>
    </message>
    <message>
        <source>the first %1 of the database</source>
        <translation>die ersten %1 der Datenbank</translation>
    </message>
    <message>
        <source>%1 in part</source>
        <translation>%1 zum Teil</translation>
    </message>
    <message>
        <source>then the nearest %1 (%2)</source>
        <translation>dann die nächsten %1 (%2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceOrder</name>
    <message>
        <source>%1 — %2 · %3</source>
        <translation>%1 — %2 · %3</translation>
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
        <translation>Datei &quot;%1&quot; kann nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>veltrano::OpenDialog</name>
    <message>
        <source>Laden der USERDB.BIN</source>
        <translation>Laden der USERDB.BIN</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>veltrano::ReportAssistant</name>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertig stellen</source>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>veltrano::ReporterSettings</name>
    <message>
        <source>In der Anwendung trat ein Fehler auf</source>
        <translation>In der Anwendung trat ein Fehler auf</translation>
    </message>
    <message>
        <source>Die Datei &quot;%modname%&quot; scheint defekt zu sein!</source>
        <translation>Die Datei &quot;%modname%&quot; scheint defekt zu sein!</translation>
    </message>
    <message>
        <source>Sende einen Fehlerbericht</source>
        <translation>Sende einen Fehlerbericht</translation>
    </message>
    <message>
        <source>Fehlerbericht speichern</source>
        <translation>Fehlerbericht speichern</translation>
    </message>
    <message>
        <source>Fehlerbericht anzeigen</source>
        <translation>Fehlerbericht anzeigen</translation>
    </message>
    <message>
        <source>Anwendung fortsetzen</source>
        <translation>Anwendung fortsetzen</translation>
    </message>
    <message>
        <source>Anwendung neu starten</source>
        <translation>Anwendung neu starten</translation>
    </message>
    <message>
        <source>Anwendung schließen</source>
        <translation>Anwendung schließen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Einen Moment bitte...</translation>
    </message>
    <message>
        <source>Fehlerbericht der Anwendung %appname%</source>
        <translation>Fehlerbericht der Anwendung %appname%</translation>
    </message>
    <message>
        <source>Fehlerbericht wurde als Anlage beigefügt.</source>
        <translation>Fehlerbericht wurde als Anlage beigefügt.</translation>
    </message>
    <message>
        <source>Sende Fehlerbericht per E-Mail</source>
        <translation>Sende Fehlerbericht per E-Mail</translation>
    </message>
    <message>
        <source>Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!</source>
        <translation>Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!</translation>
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
        <translation>UserDb.bin für MD9600/MD2017 umwandeln</translation>
    </message>
    <message>
        <source>Select UserDb.bin first</source>
        <translation>Zuerst UserDb.bin wählen</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Process action</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>File not exists or blocked</source>
        <translation>Datei fehlt oder ist gesperrt</translation>
    </message>
    <message>
        <source>Choose the database file (F4)</source>
        <translation>Datenbankdatei wählen (F4)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Scroll the log up and down</source>
        <translation>Im Protokoll auf und ab blättern</translation>
    </message>
    <message>
        <source>Scroll the log sideways</source>
        <translation>Im Protokoll seitwärts blättern</translation>
    </message>
</context>
</TS>
