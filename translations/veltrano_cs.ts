<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>ContactChoiceDialog</name>
    <message>
        <source>Choose contacts for the radio</source>
        <translation>Vybrat kontakty pro radiostanici</translation>
    </message>
    <message>
        <source>&amp;Countries:</source>
        <translation>&amp;Země:</translation>
    </message>
    <message>
        <source>Filter the countries</source>
        <translation>Filtrovat země</translation>
    </message>
    <message>
        <source>Names in ASCII (Müller → Muller)</source>
        <translation>Jména v ASCII (Dvořák → Dvorak)</translation>
    </message>
    <message>
        <source>One contact per ID</source>
        <translation>Jeden kontakt na ID</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Zapsat</translation>
    </message>
    <message>
        <source>Write the first 100,000</source>
        <translation>Zapsat prvních 100&#xa0;000</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Země</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
</context>
<context>
    <name>FailureBox</name>
    <message>
        <source>Fehler</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Fehlerbericht</source>
        <translation>Hlášení o chybě</translation>
    </message>
</context>
<context>
    <name>ReportAssistant</name>
    <message>
        <source>Kontaktdaten</source>
        <translation>Kontaktní údaje</translation>
    </message>
    <message>
        <source>Damit wir Sie bei Rückfragen erreichen können.</source>
        <translation>Abychom vás mohli kontaktovat, budeme-li mít dotazy.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>E-Mail-Adresse:</source>
        <translation>E-mailová adresa:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Podrobnosti</translation>
    </message>
    <message>
        <source>Was haben Sie getan, als der Fehler auftrat?</source>
        <translation>Co jste dělali, když k chybě došlo?</translation>
    </message>
    <message>
        <source>Bildschirmfoto</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>Ein Bild der Fenster der Anwendung wird mitgeschickt.</source>
        <translation>Spolu s hlášením se odešle obrázek oken aplikace.</translation>
    </message>
    <message>
        <source>Bildschirmfoto anhängen</source>
        <translation>Připojit snímek obrazovky</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceModel</name>
    <message>
        <source>(no country)</source>
        <translation>(bez země)</translation>
    </message>
    <message>
        <source>This database holds %1 contacts; the radio takes %2.</source>
        <translation>Kontakty v této databázi: %1; radiostanice pojme %2.</translation>
    </message>
    <message>
        <source>%1 of %2 chosen</source>
        <translation>Vybráno %1 z %2</translation>
    </message>
    <message>
        <source> — more than the radio takes: it keeps the first %1</source>
        <translation> — více, než radiostanice pojme: ponechá prvních %1</translation>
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
        <translation>Soubor „%1“ nelze vytvořit.</translation>
    </message>
</context>
<context>
    <name>veltrano::OpenDialog</name>
    <message>
        <source>Laden der USERDB.BIN</source>
        <translation>Načíst USERDB.BIN</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otevřít</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>veltrano::ReportAssistant</name>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Další &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertig stellen</source>
        <translation>Do&amp;končit</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>veltrano::ReporterSettings</name>
    <message>
        <source>In der Anwendung trat ein Fehler auf</source>
        <translation>V aplikaci došlo k chybě</translation>
    </message>
    <message>
        <source>Die Datei &quot;%modname%&quot; scheint defekt zu sein!</source>
        <translation>Soubor „%modname%“ je zřejmě poškozený!</translation>
    </message>
    <message>
        <source>Sende einen Fehlerbericht</source>
        <translation>Odeslat hlášení o chybě</translation>
    </message>
    <message>
        <source>Fehlerbericht speichern</source>
        <translation>Uložit hlášení o chybě</translation>
    </message>
    <message>
        <source>Fehlerbericht anzeigen</source>
        <translation>Zobrazit hlášení o chybě</translation>
    </message>
    <message>
        <source>Anwendung fortsetzen</source>
        <translation>Pokračovat v aplikaci</translation>
    </message>
    <message>
        <source>Anwendung neu starten</source>
        <translation>Restartovat aplikaci</translation>
    </message>
    <message>
        <source>Anwendung schließen</source>
        <translation>Zavřít aplikaci</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Okamžik, prosím...</translation>
    </message>
    <message>
        <source>Fehlerbericht der Anwendung %appname%</source>
        <translation>Hlášení o chybě aplikace %appname%</translation>
    </message>
    <message>
        <source>Fehlerbericht wurde als Anlage beigefügt.</source>
        <translation>Hlášení o chybě je v příloze.</translation>
    </message>
    <message>
        <source>Sende Fehlerbericht per E-Mail</source>
        <translation>Odesílání hlášení o chybě e-mailem</translation>
    </message>
    <message>
        <source>Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!</source>
        <translation>Je nám líto, odeslání hlášení o chybě e-mailem se nezdařilo!</translation>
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
        <translation>Převod UserDb.bin pro MD9600/MD2017</translation>
    </message>
    <message>
        <source>Select UserDb.bin first</source>
        <translation>Nejprve vyberte UserDb.bin</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Převést</translation>
    </message>
    <message>
        <source>Process action</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>File not exists or blocked</source>
        <translation>Soubor neexistuje nebo je zablokován</translation>
    </message>
    <message>
        <source>Choose the database file (F4)</source>
        <translation>Vybrat soubor databáze (F4)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Průběh</translation>
    </message>
    <message>
        <source>Scroll the log up and down</source>
        <translation>Posouvat protokol nahoru a dolů</translation>
    </message>
    <message>
        <source>Scroll the log sideways</source>
        <translation>Posouvat protokol do stran</translation>
    </message>
</context>
</TS>
