<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>ContactChoiceDialog</name>
    <message>
        <source>Choose contacts for the radio</source>
        <translation>Contacten voor de radio kiezen</translation>
    </message>
    <message>
        <source>&amp;Countries:</source>
        <translation>&amp;Landen:</translation>
    </message>
    <message>
        <source>Filter the countries</source>
        <translation>Landen filteren</translation>
    </message>
    <message>
        <source>Names in ASCII (Müller → Muller)</source>
        <translation>Namen in ASCII (Müller → Muller)</translation>
    </message>
    <message>
        <source>One contact per ID</source>
        <translation>Eén contact per ID</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schrijven</translation>
    </message>
    <message>
        <source>Write the first 100,000</source>
        <translation>De eerste 100.000 schrijven</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Landen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>FailureBox</name>
    <message>
        <source>Fehler</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Fehlerbericht</source>
        <translation>Foutrapport</translation>
    </message>
</context>
<context>
    <name>ReportAssistant</name>
    <message>
        <source>Kontaktdaten</source>
        <translation>Contactgegevens</translation>
    </message>
    <message>
        <source>Damit wir Sie bei Rückfragen erreichen können.</source>
        <translation>Zodat we u kunnen bereiken als we vragen hebben.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>E-Mail-Adresse:</source>
        <translation>E-mailadres:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Was haben Sie getan, als der Fehler auftrat?</source>
        <translation>Wat deed u toen de fout optrad?</translation>
    </message>
    <message>
        <source>Bildschirmfoto</source>
        <translation>Schermafbeelding</translation>
    </message>
    <message>
        <source>Ein Bild der Fenster der Anwendung wird mitgeschickt.</source>
        <translation>Er wordt een afbeelding van de vensters van de toepassing meegestuurd.</translation>
    </message>
    <message>
        <source>Bildschirmfoto anhängen</source>
        <translation>Schermafbeelding bijvoegen</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceModel</name>
    <message>
        <source>(no country)</source>
        <translation>(geen land)</translation>
    </message>
    <message>
        <source>This database holds %1 contacts; the radio takes %2.</source>
        <translation>Deze database bevat %1 contacten; de radio kan er %2 opslaan.</translation>
    </message>
    <message>
        <source>%1 of %2 chosen</source>
        <translation>%1 van %2 gekozen</translation>
    </message>
    <message>
        <source> — more than the radio takes: it keeps the first %1</source>
        <translation> — meer dan de radio kan opslaan: die houdt de eerste %1</translation>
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
        <translation>Bestand &quot;%1&quot; kan niet worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>veltrano::OpenDialog</name>
    <message>
        <source>Laden der USERDB.BIN</source>
        <translation>USERDB.BIN laden</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>veltrano::ReportAssistant</name>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Terug</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Volgende &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertig stellen</source>
        <translation>Vo&amp;ltooien</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>veltrano::ReporterSettings</name>
    <message>
        <source>In der Anwendung trat ein Fehler auf</source>
        <translation>Er is een fout opgetreden in de toepassing</translation>
    </message>
    <message>
        <source>Die Datei &quot;%modname%&quot; scheint defekt zu sein!</source>
        <translation>Het bestand &quot;%modname%&quot; lijkt beschadigd te zijn!</translation>
    </message>
    <message>
        <source>Sende einen Fehlerbericht</source>
        <translation>Foutrapport verzenden</translation>
    </message>
    <message>
        <source>Fehlerbericht speichern</source>
        <translation>Foutrapport opslaan</translation>
    </message>
    <message>
        <source>Fehlerbericht anzeigen</source>
        <translation>Foutrapport tonen</translation>
    </message>
    <message>
        <source>Anwendung fortsetzen</source>
        <translation>Toepassing voortzetten</translation>
    </message>
    <message>
        <source>Anwendung neu starten</source>
        <translation>Toepassing opnieuw starten</translation>
    </message>
    <message>
        <source>Anwendung schließen</source>
        <translation>Toepassing sluiten</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Een ogenblik geduld...</translation>
    </message>
    <message>
        <source>Fehlerbericht der Anwendung %appname%</source>
        <translation>Foutrapport van de toepassing %appname%</translation>
    </message>
    <message>
        <source>Fehlerbericht wurde als Anlage beigefügt.</source>
        <translation>Het foutrapport is bijgevoegd.</translation>
    </message>
    <message>
        <source>Sende Fehlerbericht per E-Mail</source>
        <translation>Foutrapport wordt per e-mail verzonden</translation>
    </message>
    <message>
        <source>Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!</source>
        <translation>Helaas, het verzenden van het foutrapport per e-mail is mislukt!</translation>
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
        <translation>UserDb.bin converteren voor MD9600/MD2017</translation>
    </message>
    <message>
        <source>Select UserDb.bin first</source>
        <translation>Kies eerst UserDb.bin</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Process action</source>
        <translation>Verloop</translation>
    </message>
    <message>
        <source>File not exists or blocked</source>
        <translation>Het bestand bestaat niet of is vergrendeld</translation>
    </message>
    <message>
        <source>Choose the database file (F4)</source>
        <translation>Het databasebestand kiezen (F4)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
    </message>
    <message>
        <source>Scroll the log up and down</source>
        <translation>Het logboek omhoog en omlaag schuiven</translation>
    </message>
    <message>
        <source>Scroll the log sideways</source>
        <translation>Het logboek zijwaarts schuiven</translation>
    </message>
</context>
</TS>
