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
    <message>
        <source>Filter the countries and regions</source>
        <translation>Landen en regio&apos;s filteren</translation>
    </message>
    <message>
        <source>&amp;Most wanted first</source>
        <translation>&amp;Meest gewenste eerst</translation>
    </message>
    <message>
        <source>Most wanted first</source>
        <translation>Meest gewenste eerst</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Omhoog</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Omlaa&amp;g</translation>
    </message>
    <message>
        <source>&amp;Fill the radio</source>
        <translation>De radio &amp;vullen</translation>
    </message>
    <message>
        <source>Names in &amp;ASCII (Müller → Muller)</source>
        <translation>Namen in &amp;ASCII (Müller → Muller)</translation>
    </message>
    <message>
        <source>&amp;One contact per ID</source>
        <translation>&amp;Eén contact per ID</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Schrijven</translation>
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
        <source>(no region)</source>
        <translation>(geen regio)</translation>
    </message>
    <message>
        <source>your own contacts %1</source>
        <translation>eigen contacten %1</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 van %3</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>zonder %1</translation>
    </message>
    <message>
        <source>%1 more rows left out</source>
        <translation>zonder %1 andere rijen</translation>
    </message>
    <message>
        <source>the first %1 of the database</source>
        <translation>de eerste %1 van de database</translation>
    </message>
    <message>
        <source>%1 in part</source>
        <translation>%1 gedeeltelijk</translation>
    </message>
    <message>
        <source>then the nearest %1 (%2)</source>
        <translation>dan de %1 dichtstbijzijnde (%2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 van %2</translation>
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
        <translation>Uw eigen contacten %1</translation>
    </message>
</context>
<context>
    <name>veltrano::DatabaseFetch</name>
    <message>
        <source>The server of the database could not be reached. Check the internet connection and try again.</source>
        <translation>De server van de database is niet bereikbaar. Controleer de internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1). Check the computer&apos;s date and time; a network that intercepts secure connections needs its administrator.</source>
        <translation>Het certificaat van de server is geweigerd (%1). Controleer de datum en tijd van de computer; bij een netwerk dat beveiligde verbindingen onderschept, neemt u contact op met de beheerder.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1). Try again later.</source>
        <translation>De server antwoordde met een fout (%1). Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The server sent more than a user database can be (over 256 MiB), so the fetch was given up. Try again later.</source>
        <translation>De server stuurde meer dan een gebruikersdatabase kan zijn (meer dan 256 MiB); het ophalen is afgebroken. Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The server stopped sending, or sent too slowly. Check the internet connection and try again.</source>
        <translation>De server stopte met sturen, of stuurde te langzaam. Controleer de internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The transfer broke off before the database was complete. Check the internet connection and try again.</source>
        <translation>De overdracht brak af voordat de database compleet was. Controleer de internetverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The server sent something other than the user database (%1). Try again later.</source>
        <translation>De server stuurde iets anders dan de gebruikersdatabase (%1). Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>The disk of %1 is full. Make room on it and try again.</source>
        <translation>De schijf van %1 is vol. Maak ruimte vrij en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The database cannot be saved in %1 (%2). Check that the folder can be written.</source>
        <translation>De database kan niet worden opgeslagen in %1 (%2). Controleer of er in de map geschreven mag worden.</translation>
    </message>
    <message>
        <source>The server sent the fetch on to where it is not followed (%1).</source>
        <translation>De server stuurde het ophalen door naar een adres dat niet gevolgd wordt (%1).</translation>
    </message>
    <message>
        <source>The fetch was cancelled.</source>
        <translation>Het ophalen is geannuleerd.</translation>
    </message>
    <message>
        <source>The database could not be fetched (%1).</source>
        <translation>De database kon niet worden opgehaald (%1).</translation>
    </message>
    <message>
        <source>The earlier copy, if any, is unchanged.</source>
        <translation>Een eerdere kopie, als die er is, is ongewijzigd.</translation>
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
    <name>veltrano::FailureAdvice</name>
    <message>
        <source>The disk is full: the contacts file %1 could not be written. Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>De schijf is vol: het contactenbestand %1 kon niet worden geschreven. Maak daar ruimte vrij, of kopieer de database naar een ander station en kies hem daar; een eerder contactenbestand met die naam is ongewijzigd.</translation>
    </message>
    <message>
        <source>The disk is full: the contacts file %1 could not be written (%2 free). Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>De schijf is vol: het contactenbestand %1 kon niet worden geschreven (%2 vrij). Maak daar ruimte vrij, of kopieer de database naar een ander station en kies hem daar; een eerder contactenbestand met die naam is ongewijzigd.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: choose the database file in it and press Transform again.</source>
        <translation>%1 is een map, geen bestand: kies het databasebestand daarin en klik opnieuw op ‘Converteren’.</translation>
    </message>
    <message>
        <source>Another program holds %1 open: close the file there and press Transform again.</source>
        <translation>Een ander programma houdt %1 open: sluit het bestand daar en klik opnieuw op ‘Converteren’.</translation>
    </message>
    <message>
        <source>%1 cannot be read: you may not read it, or another program holds it open. Copy it into a folder of your own, or close that program, and press Transform again.</source>
        <translation>%1 kan niet worden gelezen: u mag het niet lezen, of een ander programma houdt het open. Kopieer het naar een eigen map, of sluit dat programma, en klik opnieuw op ‘Converteren’.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a database file: it is no plain file, or it changed while it was read. Choose the database file and press Transform again.</source>
        <translation>%1 kan niet als databasebestand worden gelezen: het is geen gewoon bestand, of het veranderde tijdens het lezen. Kies het databasebestand en klik opnieuw op ‘Converteren’.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2): close the program that holds it, or choose another copy of the database, and press Transform again.</source>
        <translation>%1 kan niet worden geopend (%2): sluit het programma dat het openhoudt, of kies een andere kopie van de database, en klik opnieuw op ‘Converteren’.</translation>
    </message>
    <message>
        <source>The contacts file %1 is write-protected: remove its protection, or copy the database into another folder and choose it there, and press Transform again.</source>
        <translation>Het contactenbestand %1 is tegen schrijven beveiligd: hef de beveiliging op, of kopieer de database naar een andere map en kies hem daar, en klik opnieuw op ‘Converteren’.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: a folder of that name stands in its place. Rename or move that folder, or choose the database in another folder.</source>
        <translation>Het contactenbestand %1 kan niet worden geschreven: op die plaats staat een map met die naam. Geef die map een andere naam of verplaats hem, of kies de database in een andere map.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: the drive is read-only. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Het contactenbestand %1 kan niet worden geschreven: het station is alleen-lezen. Kies een andere map of kopieer de database naar een map waarin u mag schrijven, kies hem daar en klik opnieuw op ‘Converteren’.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: its folder is read-only for you. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Het contactenbestand %1 kan niet worden geschreven: u mag niet in de map ervan schrijven. Kies een andere map of kopieer de database naar een map waarin u mag schrijven, kies hem daar en klik opnieuw op ‘Converteren’.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Het contactenbestand %1 kan niet worden geschreven (%2): kies een andere map of kopieer de database naar een map waarin u mag schrijven, kies hem daar en klik opnieuw op ‘Converteren’.</translation>
    </message>
    <message>
        <source>The contacts file %1 could not be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Het contactenbestand %1 kon niet worden geschreven (%2): kies een andere map of kopieer de database naar een map waarin u mag schrijven, kies hem daar en klik opnieuw op ‘Converteren’.</translation>
    </message>
    <message>
        <source>%1 has its fields separated by &apos;;&apos;, as a spreadsheet program saves CSV in many languages, so no contacts file was written: save it with commas between the fields and press Transform again.</source>
        <translation>De velden van %1 zijn gescheiden door ‘;’, zoals een spreadsheetprogramma CSV in veel talen opslaat, dus er is geen contactenbestand geschreven: sla het op met komma&apos;s tussen de velden en klik opnieuw op ‘Converteren’.</translation>
    </message>
    <message>
        <source>%1 is a PDF document, not a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 is een PDF-document, geen gebruikersdatabase, dus er is geen contactenbestand geschreven. Kies de database zelf (UserDb.bin, of user.csv van radioid.net).</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet or an archive, not a user database, so no contacts file was written: save the database as CSV with commas between the fields and choose that file.</source>
        <translation>%1 is een spreadsheet of een archief, geen gebruikersdatabase, dus er is geen contactenbestand geschreven: sla de database op als CSV met komma&apos;s tussen de velden en kies dat bestand.</translation>
    </message>
    <message>
        <source>%1 is a web page, not the database, so no contacts file was written: fetch the database itself with &quot;Fetch today&apos;s database&quot; or save the file that the page links to.</source>
        <translation>%1 is een webpagina, niet de database, dus er is geen contactenbestand geschreven: haal de database zelf op met ‘Database van vandaag ophalen’ of sla het bestand op waarnaar de pagina verwijst.</translation>
    </message>
    <message>
        <source>%1 holds no record of a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 bevat geen record van een gebruikersdatabase, dus er is geen contactenbestand geschreven. Kies de database zelf (UserDb.bin, of user.csv van radioid.net).</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (&quot;Unicode&quot;): open it in an editor, save it as UTF-8 or ANSI, and press Transform again.</source>
        <translation>%1 is UTF-16-tekst (‘Unicode’): open het in een editor, sla het op als UTF-8 of ANSI en klik opnieuw op ‘Converteren’.</translation>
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
    <message>
        <source>All files</source>
        <translation>Alle bestanden</translation>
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
    <message>
        <source>&amp;Fetch today&apos;s database</source>
        <translation>&amp;Database ophalen</translation>
    </message>
    <message>
        <source>Open f&amp;older</source>
        <translation>&amp;Map openen</translation>
    </message>
    <message>
        <source>O&amp;wn contacts...</source>
        <translation>&amp;Eigen contacten...</translation>
    </message>
    <message>
        <source>Choose your own contacts</source>
        <translation>Eigen contacten kiezen</translation>
    </message>
    <message>
        <source>Fetch today&apos;s database</source>
        <translation>Database van vandaag ophalen</translation>
    </message>
    <message>
        <source>Open the folder of the contacts file</source>
        <translation>De map van het contactenbestand openen</translation>
    </message>
    <message>
        <source>Choose the file of your own contacts</source>
        <translation>Het bestand met eigen contacten kiezen</translation>
    </message>
    <message>
        <source>The file of your own contacts %1 does not exist or is blocked. Choose it again with &quot;Own contacts&quot;.</source>
        <translation>Het bestand met eigen contacten %1 bestaat niet of is vergrendeld. Kies het opnieuw met ‘Eigen contacten’.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2). Check that it is no file and that its parent folder can be written.</source>
        <translation>De map %1 kan niet worden gemaakt (%2). Controleer of het geen bestand is en of er in de bovenliggende map geschreven mag worden.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>Cancel the fetch</source>
        <translation>Het ophalen annuleren</translation>
    </message>
    <message>
        <source>Go on adding your own contacts of %1 to every contacts file?</source>
        <translation>De eigen contacten uit %1 aan elk contactenbestand blijven toevoegen?</translation>
    </message>
    <message>
        <source>No file of your own contacts</source>
        <translation>Geen bestand met eigen contacten</translation>
    </message>
</context>
</TS>
