<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ContactChoiceDialog</name>
    <message>
        <source>Choose contacts for the radio</source>
        <translation>Scegli i contatti per la radio</translation>
    </message>
    <message>
        <source>&amp;Countries:</source>
        <translation>&amp;Paesi:</translation>
    </message>
    <message>
        <source>Filter the countries</source>
        <translation>Filtra i paesi</translation>
    </message>
    <message>
        <source>Names in ASCII (Müller → Muller)</source>
        <translation>Nomi in ASCII (Niccolò → Niccolo)</translation>
    </message>
    <message>
        <source>One contact per ID</source>
        <translation>Un contatto per ID</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Scrivi</translation>
    </message>
    <message>
        <source>Write the first 100,000</source>
        <translation>Scrivi i primi 100.000</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Paesi</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
</context>
<context>
    <name>FailureBox</name>
    <message>
        <source>Fehler</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Fehlerbericht</source>
        <translation>Rapporto di errore</translation>
    </message>
</context>
<context>
    <name>ReportAssistant</name>
    <message>
        <source>Kontaktdaten</source>
        <translation>Dati di contatto</translation>
    </message>
    <message>
        <source>Damit wir Sie bei Rückfragen erreichen können.</source>
        <translation>Per poterLa contattare in caso di domande.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>E-Mail-Adresse:</source>
        <translation>Indirizzo e-mail:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Was haben Sie getan, als der Fehler auftrat?</source>
        <translation>Che cosa stava facendo quando si è verificato l&apos;errore?</translation>
    </message>
    <message>
        <source>Bildschirmfoto</source>
        <translation>Schermata</translation>
    </message>
    <message>
        <source>Ein Bild der Fenster der Anwendung wird mitgeschickt.</source>
        <translation>Viene inviata anche un&apos;immagine delle finestre dell&apos;applicazione.</translation>
    </message>
    <message>
        <source>Bildschirmfoto anhängen</source>
        <translation>Allega la schermata</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceModel</name>
    <message>
        <source>(no country)</source>
        <translation>(nessun paese)</translation>
    </message>
    <message>
        <source>This database holds %1 contacts; the radio takes %2.</source>
        <translation>Questo database contiene %1 contatti; la radio ne accetta %2.</translation>
    </message>
    <message>
        <source>%1 of %2 chosen</source>
        <translation>%1 di %2 scelti</translation>
    </message>
    <message>
        <source> — more than the radio takes: it keeps the first %1</source>
        <translation> — più di quanti ne accetti la radio: tiene i primi %1</translation>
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
        <translation>Impossibile creare il file &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>veltrano::OpenDialog</name>
    <message>
        <source>Laden der USERDB.BIN</source>
        <translation>Carica USERDB.BIN</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>veltrano::ReportAssistant</name>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Successivo &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertig stellen</source>
        <translation>&amp;Fine</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>veltrano::ReporterSettings</name>
    <message>
        <source>In der Anwendung trat ein Fehler auf</source>
        <translation>Si è verificato un errore nell&apos;applicazione</translation>
    </message>
    <message>
        <source>Die Datei &quot;%modname%&quot; scheint defekt zu sein!</source>
        <translation>Il file &quot;%modname%&quot; sembra danneggiato!</translation>
    </message>
    <message>
        <source>Sende einen Fehlerbericht</source>
        <translation>Invia il rapporto</translation>
    </message>
    <message>
        <source>Fehlerbericht speichern</source>
        <translation>Salva il rapporto</translation>
    </message>
    <message>
        <source>Fehlerbericht anzeigen</source>
        <translation>Mostra il rapporto</translation>
    </message>
    <message>
        <source>Anwendung fortsetzen</source>
        <translation>Continua l&apos;applicazione</translation>
    </message>
    <message>
        <source>Anwendung neu starten</source>
        <translation>Riavvia l&apos;applicazione</translation>
    </message>
    <message>
        <source>Anwendung schließen</source>
        <translation>Chiudi l&apos;applicazione</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Un momento, prego...</translation>
    </message>
    <message>
        <source>Fehlerbericht der Anwendung %appname%</source>
        <translation>Rapporto di errore dell&apos;applicazione %appname%</translation>
    </message>
    <message>
        <source>Fehlerbericht wurde als Anlage beigefügt.</source>
        <translation>Il rapporto di errore è allegato.</translation>
    </message>
    <message>
        <source>Sende Fehlerbericht per E-Mail</source>
        <translation>Invio del rapporto di errore per e-mail</translation>
    </message>
    <message>
        <source>Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!</source>
        <translation>Spiacenti, l&apos;invio del rapporto di errore per e-mail non è riuscito!</translation>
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
        <translation>Converti UserDb.bin per MD9600/MD2017</translation>
    </message>
    <message>
        <source>Select UserDb.bin first</source>
        <translation>Scegli prima UserDb.bin</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Process action</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>File not exists or blocked</source>
        <translation>Il file non esiste o è bloccato</translation>
    </message>
    <message>
        <source>Choose the database file (F4)</source>
        <translation>Scegli il file del database (F4)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Scroll the log up and down</source>
        <translation>Scorri il registro in alto e in basso</translation>
    </message>
    <message>
        <source>Scroll the log sideways</source>
        <translation>Scorri il registro lateralmente</translation>
    </message>
</context>
</TS>
