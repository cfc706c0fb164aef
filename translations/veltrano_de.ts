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
    <message>
        <source>your own contacts %1</source>
        <translation>Ihre eigenen Kontakte %1</translation>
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
        <translation>Ihre eigenen Kontakte %1</translation>
    </message>
</context>
<context>
    <name>veltrano::DatabaseFetch</name>
    <message>
        <source>The server of the database could not be reached. Check the internet connection and try again.</source>
        <translation>Der Server der Datenbank war nicht zu erreichen. Prüfen Sie die Internetverbindung und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1). Check the computer&apos;s date and time; a network that intercepts secure connections needs its administrator.</source>
        <translation>Das Zertifikat des Servers wurde abgelehnt (%1). Prüfen Sie Datum und Uhrzeit des Computers; ein Netz, das sichere Verbindungen aufbricht, braucht seinen Administrator.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1). Try again later.</source>
        <translation>Der Server antwortete mit einem Fehler (%1). Versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>The server sent more than a user database can be (over 256 MiB), so the fetch was given up. Try again later.</source>
        <translation>Der Server schickte mehr, als eine Benutzerdatenbank sein kann (über 256 MiB); das Holen wurde abgebrochen. Versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>The server stopped sending, or sent too slowly. Check the internet connection and try again.</source>
        <translation>Der Server schickte nichts mehr oder zu langsam. Prüfen Sie die Internetverbindung und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The transfer broke off before the database was complete. Check the internet connection and try again.</source>
        <translation>Die Übertragung brach ab, bevor die Datenbank vollständig war. Prüfen Sie die Internetverbindung und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The server sent something other than the user database (%1). Try again later.</source>
        <translation>Der Server schickte etwas anderes als die Benutzerdatenbank (%1). Versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>The disk of %1 is full. Make room on it and try again.</source>
        <translation>Der Datenträger von %1 ist voll. Schaffen Sie Platz und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The database cannot be saved in %1 (%2). Check that the folder can be written.</source>
        <translation>Die Datenbank kann nicht in %1 gespeichert werden (%2). Prüfen Sie, ob in den Ordner geschrieben werden darf.</translation>
    </message>
    <message>
        <source>The server sent the fetch on to where it is not followed (%1).</source>
        <translation>Der Server leitete an eine Adresse weiter, der nicht gefolgt wird (%1).</translation>
    </message>
    <message>
        <source>The fetch was cancelled.</source>
        <translation>Das Holen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The database could not be fetched (%1).</source>
        <translation>Die Datenbank konnte nicht geholt werden (%1).</translation>
    </message>
    <message>
        <source>The earlier copy, if any, is unchanged.</source>
        <translation>Eine frühere Kopie ist unverändert.</translation>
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
    <name>veltrano::FailureAdvice</name>
    <message>
        <source>The disk is full: the contacts file %1 could not be written. Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>Der Datenträger ist voll: Die Kontaktdatei %1 konnte nicht geschrieben werden. Schaffen Sie dort Platz oder kopieren Sie die Datenbank auf ein anderes Laufwerk und wählen Sie sie dort; eine frühere Kontaktdatei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source>The disk is full: the contacts file %1 could not be written (%2 free). Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>Der Datenträger ist voll: Die Kontaktdatei %1 konnte nicht geschrieben werden (%2 frei). Schaffen Sie dort Platz oder kopieren Sie die Datenbank auf ein anderes Laufwerk und wählen Sie sie dort; eine frühere Kontaktdatei dieses Namens ist unverändert.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: choose the database file in it and press Transform again.</source>
        <translation>%1 ist ein Ordner, keine Datei: Wählen Sie die Datenbankdatei darin und klicken Sie erneut auf „Umwandeln“.</translation>
    </message>
    <message>
        <source>Another program holds %1 open: close the file there and press Transform again.</source>
        <translation>Ein anderes Programm hält %1 geöffnet: Schließen Sie die Datei dort und klicken Sie erneut auf „Umwandeln“.</translation>
    </message>
    <message>
        <source>%1 cannot be read: you may not read it, or another program holds it open. Copy it into a folder of your own, or close that program, and press Transform again.</source>
        <translation>%1 kann nicht gelesen werden: Sie dürfen die Datei nicht lesen, oder ein anderes Programm hält sie geöffnet. Kopieren Sie sie in einen eigenen Ordner oder schließen Sie jenes Programm und klicken Sie erneut auf „Umwandeln“.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a database file: it is no plain file, or it changed while it was read. Choose the database file and press Transform again.</source>
        <translation>%1 kann nicht als Datenbankdatei gelesen werden: Sie ist keine gewöhnliche Datei oder wurde während des Lesens geändert. Wählen Sie die Datenbankdatei und klicken Sie erneut auf „Umwandeln“.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2): close the program that holds it, or choose another copy of the database, and press Transform again.</source>
        <translation>%1 kann nicht geöffnet werden (%2): Schließen Sie das Programm, das die Datei hält, oder wählen Sie eine andere Kopie der Datenbank und klicken Sie erneut auf „Umwandeln“.</translation>
    </message>
    <message>
        <source>The contacts file %1 is write-protected: remove its protection, or copy the database into another folder and choose it there, and press Transform again.</source>
        <translation>Die Kontaktdatei %1 ist schreibgeschützt: Heben Sie den Schutz auf oder kopieren Sie die Datenbank in einen anderen Ordner und wählen Sie sie dort; dann klicken Sie erneut auf „Umwandeln“.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: a folder of that name stands in its place. Rename or move that folder, or choose the database in another folder.</source>
        <translation>Die Kontaktdatei %1 kann nicht geschrieben werden: An ihrer Stelle steht ein Ordner dieses Namens. Benennen Sie den Ordner um oder verschieben Sie ihn, oder wählen Sie die Datenbank in einem anderen Ordner.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: the drive is read-only. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Die Kontaktdatei %1 kann nicht geschrieben werden: Das Laufwerk ist schreibgeschützt. Wählen Sie einen anderen Ordner oder kopieren Sie die Datenbank in einen Ordner, in den Sie schreiben dürfen, wählen Sie sie dort und klicken Sie erneut auf „Umwandeln“.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: its folder is read-only for you. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Die Kontaktdatei %1 kann nicht geschrieben werden: Sie dürfen in ihren Ordner nicht schreiben. Wählen Sie einen anderen Ordner oder kopieren Sie die Datenbank in einen Ordner, in den Sie schreiben dürfen, wählen Sie sie dort und klicken Sie erneut auf „Umwandeln“.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Die Kontaktdatei %1 kann nicht geschrieben werden (%2): Wählen Sie einen anderen Ordner oder kopieren Sie die Datenbank in einen Ordner, in den Sie schreiben dürfen, wählen Sie sie dort und klicken Sie erneut auf „Umwandeln“.</translation>
    </message>
    <message>
        <source>The contacts file %1 could not be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Die Kontaktdatei %1 konnte nicht geschrieben werden (%2): Wählen Sie einen anderen Ordner oder kopieren Sie die Datenbank in einen Ordner, in den Sie schreiben dürfen, wählen Sie sie dort und klicken Sie erneut auf „Umwandeln“.</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (&quot;Unicode&quot;): open it in an editor, save it as UTF-8 or ANSI, and press Transform again.</source>
        <translation>%1 ist UTF-16-Text („Unicode“): Öffnen Sie die Datei in einem Editor, speichern Sie sie als UTF-8 oder ANSI und klicken Sie erneut auf „Umwandeln“.</translation>
    </message>
    <message>
        <source>%1 has its fields separated by &apos;;&apos;, as a spreadsheet program saves CSV in many languages, so no contacts file was written: save it with commas between the fields and press Transform again.</source>
        <translation>In %1 sind die Felder durch „;“ getrennt, wie Tabellenprogramme CSV in vielen Sprachen speichern; es wurde keine Kontaktdatei geschrieben. Speichern Sie die Datei mit Kommas zwischen den Feldern und klicken Sie erneut auf „Umwandeln“.</translation>
    </message>
    <message>
        <source>%1 is a PDF document, not a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 ist ein PDF-Dokument, keine Benutzerdatenbank; es wurde keine Kontaktdatei geschrieben. Wählen Sie die Datenbank selbst (UserDb.bin oder user.csv von radioid.net).</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet or an archive, not a user database, so no contacts file was written: save the database as CSV with commas between the fields and choose that file.</source>
        <translation>%1 ist eine Tabelle oder ein Archiv, keine Benutzerdatenbank; es wurde keine Kontaktdatei geschrieben. Speichern Sie die Datenbank als CSV mit Kommas zwischen den Feldern und wählen Sie diese Datei.</translation>
    </message>
    <message>
        <source>%1 is a web page, not the database, so no contacts file was written: fetch the database itself with &quot;Fetch today&apos;s database&quot; or save the file that the page links to.</source>
        <translation>%1 ist eine Webseite, nicht die Datenbank; es wurde keine Kontaktdatei geschrieben. Holen Sie die Datenbank selbst mit „Heutige Datenbank holen“ oder speichern Sie die Datei, auf die die Seite verweist.</translation>
    </message>
    <message>
        <source>%1 holds no record of a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 enthält keinen Datensatz einer Benutzerdatenbank; es wurde keine Kontaktdatei geschrieben. Wählen Sie die Datenbank selbst (UserDb.bin oder user.csv von radioid.net).</translation>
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
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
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
    <message>
        <source>&amp;Fetch today&apos;s database</source>
        <translation>&amp;Heutige Datenbank holen</translation>
    </message>
    <message>
        <source>Open f&amp;older</source>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>Fetch today&apos;s database</source>
        <translation>Heutige Datenbank holen</translation>
    </message>
    <message>
        <source>Open the folder of the contacts file</source>
        <translation>Den Ordner der Kontaktdatei öffnen</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2). Check that it is no file and that its parent folder can be written.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden (%2). Prüfen Sie, ob dort keine Datei steht und ob in den Ordner darüber geschrieben werden darf.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the fetch</source>
        <translation>Das Holen abbrechen</translation>
    </message>
    <message>
        <source>O&amp;wn contacts...</source>
        <translation>&amp;Eigene Kontakte...</translation>
    </message>
    <message>
        <source>Choose your own contacts</source>
        <translation>Eigene Kontakte wählen</translation>
    </message>
    <message>
        <source>Choose the file of your own contacts</source>
        <translation>Die Datei der eigenen Kontakte wählen</translation>
    </message>
    <message>
        <source>The file of your own contacts %1 does not exist or is blocked. Choose it again with &quot;Own contacts&quot;.</source>
        <translation>Die Datei der eigenen Kontakte %1 existiert nicht oder ist gesperrt. Wählen Sie sie mit &quot;Eigene Kontakte&quot; neu.</translation>
    </message>
    <message>
        <source>Go on adding your own contacts of %1 to every contacts file?</source>
        <translation>Die eigenen Kontakte aus %1 weiter in jede Kontaktdatei aufnehmen?</translation>
    </message>
    <message>
        <source>No file of your own contacts</source>
        <translation>Keine Datei eigener Kontakte</translation>
    </message>
</context>
</TS>
