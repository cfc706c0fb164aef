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
    <message>
        <source>Filter the countries and regions</source>
        <translation>Filtrera länder och regioner</translation>
    </message>
    <message>
        <source>&amp;Most wanted first</source>
        <translation>&amp;Mest önskade först</translation>
    </message>
    <message>
        <source>Most wanted first</source>
        <translation>Mest önskade först</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Upp</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Ned</translation>
    </message>
    <message>
        <source>&amp;Fill the radio</source>
        <translation>&amp;Fyll radion</translation>
    </message>
    <message>
        <source>Names in &amp;ASCII (Müller → Muller)</source>
        <translation>Namn i &amp;ASCII (Åström → Astrom)</translation>
    </message>
    <message>
        <source>&amp;One contact per ID</source>
        <translation>&amp;En kontakt per ID</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Skriv</translation>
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
        <source>(no region)</source>
        <translation>(ingen region)</translation>
    </message>
    <message>
        <source>your own contacts %1</source>
        <translation>egna kontakter %1</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 av %3</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>utan %1</translation>
    </message>
    <message>
        <source>%1 more rows left out</source>
        <translation>utan %1 rader till</translation>
    </message>
    <message>
        <source>the first %1 of the database</source>
        <translation>de första %1 i databasen</translation>
    </message>
    <message>
        <source>%1 in part</source>
        <translation>%1 delvis</translation>
    </message>
    <message>
        <source>then the nearest %1 (%2)</source>
        <translation>sedan de %1 närmaste (%2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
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
        <translation>Dina egna kontakter %1</translation>
    </message>
</context>
<context>
    <name>veltrano::DatabaseFetch</name>
    <message>
        <source>The server of the database could not be reached. Check the internet connection and try again.</source>
        <translation>Databasens server gick inte att nå. Kontrollera internetanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1). Check the computer&apos;s date and time; a network that intercepts secure connections needs its administrator.</source>
        <translation>Serverns certifikat avvisades (%1). Kontrollera datorns datum och tid; i ett nätverk som fångar upp säkra anslutningar behövs dess administratör.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1). Try again later.</source>
        <translation>Servern svarade med ett fel (%1). Försök igen senare.</translation>
    </message>
    <message>
        <source>The server sent more than a user database can be (over 256 MiB), so the fetch was given up. Try again later.</source>
        <translation>Servern skickade mer än en användardatabas kan vara (över 256 MiB), så hämtningen avbröts. Försök igen senare.</translation>
    </message>
    <message>
        <source>The server stopped sending, or sent too slowly. Check the internet connection and try again.</source>
        <translation>Servern slutade skicka, eller skickade för långsamt. Kontrollera internetanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>The transfer broke off before the database was complete. Check the internet connection and try again.</source>
        <translation>Överföringen avbröts innan databasen var komplett. Kontrollera internetanslutningen och försök igen.</translation>
    </message>
    <message>
        <source>The server sent something other than the user database (%1). Try again later.</source>
        <translation>Servern skickade något annat än användardatabasen (%1). Försök igen senare.</translation>
    </message>
    <message>
        <source>The disk of %1 is full. Make room on it and try again.</source>
        <translation>Disken med %1 är full. Frigör utrymme och försök igen.</translation>
    </message>
    <message>
        <source>The database cannot be saved in %1 (%2). Check that the folder can be written.</source>
        <translation>Databasen kan inte sparas i %1 (%2). Kontrollera att det går att skriva i mappen.</translation>
    </message>
    <message>
        <source>The server sent the fetch on to where it is not followed (%1).</source>
        <translation>Servern skickade vidare hämtningen till en adress som inte följs (%1).</translation>
    </message>
    <message>
        <source>The fetch was cancelled.</source>
        <translation>Hämtningen avbröts.</translation>
    </message>
    <message>
        <source>The database could not be fetched (%1).</source>
        <translation>Databasen kunde inte hämtas (%1).</translation>
    </message>
    <message>
        <source>The earlier copy, if any, is unchanged.</source>
        <translation>En tidigare kopia, om det finns någon, är oförändrad.</translation>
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
    <name>veltrano::FailureAdvice</name>
    <message>
        <source>The disk is full: the contacts file %1 could not be written. Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>Disken är full: kontaktfilen %1 kunde inte skrivas. Frigör utrymme där, eller kopiera databasen till en annan enhet och välj den där; en tidigare kontaktfil med samma namn är oförändrad.</translation>
    </message>
    <message>
        <source>The disk is full: the contacts file %1 could not be written (%2 free). Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>Disken är full: kontaktfilen %1 kunde inte skrivas (%2 ledigt). Frigör utrymme där, eller kopiera databasen till en annan enhet och välj den där; en tidigare kontaktfil med samma namn är oförändrad.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: choose the database file in it and press Transform again.</source>
        <translation>%1 är en mapp, inte en fil: välj databasfilen i den och klicka på ”Konvertera” igen.</translation>
    </message>
    <message>
        <source>Another program holds %1 open: close the file there and press Transform again.</source>
        <translation>Ett annat program håller %1 öppen: stäng filen där och klicka på ”Konvertera” igen.</translation>
    </message>
    <message>
        <source>%1 cannot be read: you may not read it, or another program holds it open. Copy it into a folder of your own, or close that program, and press Transform again.</source>
        <translation>%1 kan inte läsas: du får inte läsa den, eller så håller ett annat program den öppen. Kopiera den till en egen mapp, eller stäng det programmet, och klicka på ”Konvertera” igen.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a database file: it is no plain file, or it changed while it was read. Choose the database file and press Transform again.</source>
        <translation>%1 kan inte läsas som databasfil: det är ingen vanlig fil, eller så ändrades den medan den lästes. Välj databasfilen och klicka på ”Konvertera” igen.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2): close the program that holds it, or choose another copy of the database, and press Transform again.</source>
        <translation>%1 kan inte öppnas (%2): stäng programmet som håller den, eller välj en annan kopia av databasen, och klicka på ”Konvertera” igen.</translation>
    </message>
    <message>
        <source>The contacts file %1 is write-protected: remove its protection, or copy the database into another folder and choose it there, and press Transform again.</source>
        <translation>Kontaktfilen %1 är skrivskyddad: ta bort skyddet, eller kopiera databasen till en annan mapp och välj den där, och klicka på ”Konvertera” igen.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: a folder of that name stands in its place. Rename or move that folder, or choose the database in another folder.</source>
        <translation>Kontaktfilen %1 kan inte skrivas: en mapp med det namnet står i dess ställe. Byt namn på mappen eller flytta den, eller välj databasen i en annan mapp.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: the drive is read-only. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Kontaktfilen %1 kan inte skrivas: enheten är skrivskyddad. Välj en annan mapp eller kopiera databasen till en mapp där du får skriva, välj den där och klicka på ”Konvertera” igen.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: its folder is read-only for you. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Kontaktfilen %1 kan inte skrivas: du får inte skriva i dess mapp. Välj en annan mapp eller kopiera databasen till en mapp där du får skriva, välj den där och klicka på ”Konvertera” igen.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Kontaktfilen %1 kan inte skrivas (%2): välj en annan mapp eller kopiera databasen till en mapp där du får skriva, välj den där och klicka på ”Konvertera” igen.</translation>
    </message>
    <message>
        <source>The contacts file %1 could not be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Kontaktfilen %1 kunde inte skrivas (%2): välj en annan mapp eller kopiera databasen till en mapp där du får skriva, välj den där och klicka på ”Konvertera” igen.</translation>
    </message>
    <message>
        <source>%1 has its fields separated by &apos;;&apos;, as a spreadsheet program saves CSV in many languages, so no contacts file was written: save it with commas between the fields and press Transform again.</source>
        <translation>Fälten i %1 är åtskilda med ”;”, som ett kalkylprogram sparar CSV på många språk, så ingen kontaktfil skrevs: spara den med kommatecken mellan fälten och klicka på ”Konvertera” igen.</translation>
    </message>
    <message>
        <source>%1 is a PDF document, not a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 är ett PDF-dokument, ingen användardatabas, så ingen kontaktfil skrevs. Välj själva databasen (UserDb.bin, eller user.csv från radioid.net).</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet or an archive, not a user database, so no contacts file was written: save the database as CSV with commas between the fields and choose that file.</source>
        <translation>%1 är ett kalkylark eller ett arkiv, ingen användardatabas, så ingen kontaktfil skrevs: spara databasen som CSV med kommatecken mellan fälten och välj den filen.</translation>
    </message>
    <message>
        <source>%1 is a web page, not the database, so no contacts file was written: fetch the database itself with &quot;Fetch today&apos;s database&quot; or save the file that the page links to.</source>
        <translation>%1 är en webbsida, inte databasen, så ingen kontaktfil skrevs: hämta själva databasen med ”Hämta dagens databas” eller spara filen som sidan länkar till.</translation>
    </message>
    <message>
        <source>%1 holds no record of a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 innehåller ingen post ur en användardatabas, så ingen kontaktfil skrevs. Välj själva databasen (UserDb.bin, eller user.csv från radioid.net).</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (&quot;Unicode&quot;): open it in an editor, save it as UTF-8 or ANSI, and press Transform again.</source>
        <translation>%1 är UTF-16-text (”Unicode”): öppna den i en redigerare, spara den som UTF-8 eller ANSI och klicka på ”Konvertera” igen.</translation>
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
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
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
    <message>
        <source>&amp;Fetch today&apos;s database</source>
        <translation>&amp;Hämta dagens databas</translation>
    </message>
    <message>
        <source>Open f&amp;older</source>
        <translation>Öppna &amp;mappen</translation>
    </message>
    <message>
        <source>O&amp;wn contacts...</source>
        <translation>&amp;Egna kontakter...</translation>
    </message>
    <message>
        <source>Choose your own contacts</source>
        <translation>Välj egna kontakter</translation>
    </message>
    <message>
        <source>Fetch today&apos;s database</source>
        <translation>Hämta dagens databas</translation>
    </message>
    <message>
        <source>Open the folder of the contacts file</source>
        <translation>Öppna kontaktfilens mapp</translation>
    </message>
    <message>
        <source>Choose the file of your own contacts</source>
        <translation>Välj filen med egna kontakter</translation>
    </message>
    <message>
        <source>The file of your own contacts %1 does not exist or is blocked. Choose it again with &quot;Own contacts&quot;.</source>
        <translation>Filen med egna kontakter %1 finns inte eller är låst. Välj den igen med ”Egna kontakter”.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2). Check that it is no file and that its parent folder can be written.</source>
        <translation>Mappen %1 kan inte skapas (%2). Kontrollera att det inte är en fil och att det går att skriva i mappen ovanför.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>Cancel the fetch</source>
        <translation>Avbryt hämtningen</translation>
    </message>
    <message>
        <source>Go on adding your own contacts of %1 to every contacts file?</source>
        <translation>Fortsätta lägga till de egna kontakterna från %1 i varje kontaktfil?</translation>
    </message>
    <message>
        <source>No file of your own contacts</source>
        <translation>Ingen fil med egna kontakter</translation>
    </message>
</context>
</TS>
