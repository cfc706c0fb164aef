<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>ContactChoiceDialog</name>
    <message>
        <source>Choose contacts for the radio</source>
        <translation>Välj kontakter för radion</translation>
    </message>
    <message>
        <source>&amp;Countries:</source>
        <translation>&amp;Länder:</translation>
    </message>
    <message>
        <source>Filter the countries</source>
        <translation>Filtrera länderna</translation>
    </message>
    <message>
        <source>Names in ASCII (Müller → Muller)</source>
        <translation>Namn i ASCII (Åström → Astrom)</translation>
    </message>
    <message>
        <source>One contact per ID</source>
        <translation>En kontakt per ID</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Skriv</translation>
    </message>
    <message>
        <source>Write the first 100,000</source>
        <translation>Skriv de första 100&#xa0;000</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
</context>
<context>
    <name>FailureBox</name>
    <message>
        <source>Fehler</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Fehlerbericht</source>
        <translation>Felrapport</translation>
    </message>
</context>
<context>
    <name>ReportAssistant</name>
    <message>
        <source>Kontaktdaten</source>
        <translation>Kontaktuppgifter</translation>
    </message>
    <message>
        <source>Damit wir Sie bei Rückfragen erreichen können.</source>
        <translation>Så att vi kan nå dig om vi har frågor.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Namn:</translation>
    </message>
    <message>
        <source>E-Mail-Adresse:</source>
        <translation>E-postadress:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Was haben Sie getan, als der Fehler auftrat?</source>
        <translation>Vad gjorde du när felet inträffade?</translation>
    </message>
    <message>
        <source>Bildschirmfoto</source>
        <translation>Skärmbild</translation>
    </message>
    <message>
        <source>Ein Bild der Fenster der Anwendung wird mitgeschickt.</source>
        <translation>En bild av programmets fönster skickas med.</translation>
    </message>
    <message>
        <source>Bildschirmfoto anhängen</source>
        <translation>Bifoga skärmbilden</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceModel</name>
    <message>
        <source>(no country)</source>
        <translation>(inget land)</translation>
    </message>
    <message>
        <source>This database holds %1 contacts; the radio takes %2.</source>
        <translation>Den här databasen innehåller %1 kontakter; radion rymmer %2.</translation>
    </message>
    <message>
        <source>%1 of %2 chosen</source>
        <translation>%1 av %2 valda</translation>
    </message>
    <message>
        <source> — more than the radio takes: it keeps the first %1</source>
        <translation> — fler än radion rymmer: den behåller de första %1</translation>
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
        <translation>Filen ”%1” kan inte skapas.</translation>
    </message>
</context>
<context>
    <name>veltrano::OpenDialog</name>
    <message>
        <source>Laden der USERDB.BIN</source>
        <translation>Läs in USERDB.BIN</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öppna</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>veltrano::ReportAssistant</name>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; Till&amp;baka</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Nästa &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertig stellen</source>
        <translation>&amp;Färdig</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>veltrano::ReporterSettings</name>
    <message>
        <source>In der Anwendung trat ein Fehler auf</source>
        <translation>Ett fel uppstod i programmet</translation>
    </message>
    <message>
        <source>Die Datei &quot;%modname%&quot; scheint defekt zu sein!</source>
        <translation>Filen ”%modname%” verkar vara skadad!</translation>
    </message>
    <message>
        <source>Sende einen Fehlerbericht</source>
        <translation>Skicka en felrapport</translation>
    </message>
    <message>
        <source>Fehlerbericht speichern</source>
        <translation>Spara felrapporten</translation>
    </message>
    <message>
        <source>Fehlerbericht anzeigen</source>
        <translation>Visa felrapporten</translation>
    </message>
    <message>
        <source>Anwendung fortsetzen</source>
        <translation>Fortsätt programmet</translation>
    </message>
    <message>
        <source>Anwendung neu starten</source>
        <translation>Starta om programmet</translation>
    </message>
    <message>
        <source>Anwendung schließen</source>
        <translation>Stäng programmet</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Ett ögonblick...</translation>
    </message>
    <message>
        <source>Fehlerbericht der Anwendung %appname%</source>
        <translation>Felrapport för programmet %appname%</translation>
    </message>
    <message>
        <source>Fehlerbericht wurde als Anlage beigefügt.</source>
        <translation>Felrapporten är bifogad.</translation>
    </message>
    <message>
        <source>Sende Fehlerbericht per E-Mail</source>
        <translation>Skickar felrapporten via e-post</translation>
    </message>
    <message>
        <source>Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!</source>
        <translation>Tyvärr gick det inte att skicka felrapporten via e-post!</translation>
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
        <translation>Konvertera UserDb.bin för MD9600/MD2017</translation>
    </message>
    <message>
        <source>Select UserDb.bin first</source>
        <translation>Välj först UserDb.bin</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>Process action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>File not exists or blocked</source>
        <translation>Filen finns inte eller är låst</translation>
    </message>
    <message>
        <source>Choose the database file (F4)</source>
        <translation>Välj databasfilen (F4)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
    </message>
    <message>
        <source>Scroll the log up and down</source>
        <translation>Rulla loggen uppåt och nedåt</translation>
    </message>
    <message>
        <source>Scroll the log sideways</source>
        <translation>Rulla loggen i sidled</translation>
    </message>
</context>
</TS>
