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
        <source>%1 holds no record of a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net); a CSV that a spreadsheet program saved needs commas between its fields.</source>
        <translation>%1 holds no record of a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net); a CSV that a spreadsheet program saved needs commas between its fields.</translation>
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
</context>
</TS>
