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
    <message>
        <source>Filter the countries and regions</source>
        <translation>Filtrovat země a regiony</translation>
    </message>
    <message>
        <source>&amp;Most wanted first</source>
        <translation>Nejžádanější &amp;první</translation>
    </message>
    <message>
        <source>Most wanted first</source>
        <translation>Nejžádanější první</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Nahoru</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>&amp;Dolů</translation>
    </message>
    <message>
        <source>&amp;Fill the radio</source>
        <translation>Naplnit &amp;radiostanici</translation>
    </message>
    <message>
        <source>Names in &amp;ASCII (Müller → Muller)</source>
        <translation>Jména v &amp;ASCII (Dvořák → Dvorak)</translation>
    </message>
    <message>
        <source>&amp;One contact per ID</source>
        <translation>&amp;Jeden kontakt na ID</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>Zap&amp;sat</translation>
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
        <source>(no region)</source>
        <translation>(bez regionu)</translation>
    </message>
    <message>
        <source>your own contacts %1</source>
        <translation>vlastní kontakty %1</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 z %3</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>vynecháno: %1</translation>
    </message>
    <message>
        <source>%1 more rows left out</source>
        <translation>vynechány další řádky: %1</translation>
    </message>
    <message>
        <source>the first %1 of the database</source>
        <translation>prvních %1 z databáze</translation>
    </message>
    <message>
        <source>%1 in part</source>
        <translation>%1 zčásti</translation>
    </message>
    <message>
        <source>then the nearest %1 (%2)</source>
        <translation>pak %1 nejbližších (%2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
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
        <translation>Vlastní kontakty %1</translation>
    </message>
</context>
<context>
    <name>veltrano::DatabaseFetch</name>
    <message>
        <source>The server of the database could not be reached. Check the internet connection and try again.</source>
        <translation>Server databáze není dostupný. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1). Check the computer&apos;s date and time; a network that intercepts secure connections needs its administrator.</source>
        <translation>Certifikát serveru byl odmítnut (%1). Zkontrolujte datum a čas počítače; v síti, která zachytává zabezpečená připojení, se obraťte na jejího správce.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1). Try again later.</source>
        <translation>Server odpověděl chybou (%1). Zkuste to později.</translation>
    </message>
    <message>
        <source>The server sent more than a user database can be (over 256 MiB), so the fetch was given up. Try again later.</source>
        <translation>Server poslal víc, než může mít databáze uživatelů (přes 256 MiB), proto bylo stahování přerušeno. Zkuste to později.</translation>
    </message>
    <message>
        <source>The server stopped sending, or sent too slowly. Check the internet connection and try again.</source>
        <translation>Server přestal posílat, nebo posílal příliš pomalu. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The transfer broke off before the database was complete. Check the internet connection and try again.</source>
        <translation>Přenos se přerušil dřív, než byla databáze úplná. Zkontrolujte připojení k internetu a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The server sent something other than the user database (%1). Try again later.</source>
        <translation>Server poslal něco jiného než databázi uživatelů (%1). Zkuste to později.</translation>
    </message>
    <message>
        <source>The disk of %1 is full. Make room on it and try again.</source>
        <translation>Disk, na kterém je %1, je plný. Uvolněte na něm místo a zkuste to znovu.</translation>
    </message>
    <message>
        <source>The database cannot be saved in %1 (%2). Check that the folder can be written.</source>
        <translation>Databázi nelze uložit do %1 (%2). Zkontrolujte, zda lze do složky zapisovat.</translation>
    </message>
    <message>
        <source>The server sent the fetch on to where it is not followed (%1).</source>
        <translation>Server přesměroval stahování na adresu, na kterou se nepokračuje (%1).</translation>
    </message>
    <message>
        <source>The fetch was cancelled.</source>
        <translation>Stahování bylo zrušeno.</translation>
    </message>
    <message>
        <source>The database could not be fetched (%1).</source>
        <translation>Databázi se nepodařilo stáhnout (%1).</translation>
    </message>
    <message>
        <source>The earlier copy, if any, is unchanged.</source>
        <translation>Případná dřívější kopie zůstává beze změny.</translation>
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
    <name>veltrano::FailureAdvice</name>
    <message>
        <source>The disk is full: the contacts file %1 could not be written. Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>Disk je plný: soubor kontaktů %1 se nepodařilo zapsat. Uvolněte na něm místo, nebo zkopírujte databázi na jinou jednotku a vyberte ji tam; dřívější soubor kontaktů stejného jména zůstává beze změny.</translation>
    </message>
    <message>
        <source>The disk is full: the contacts file %1 could not be written (%2 free). Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>Disk je plný: soubor kontaktů %1 se nepodařilo zapsat (volno: %2). Uvolněte na něm místo, nebo zkopírujte databázi na jinou jednotku a vyberte ji tam; dřívější soubor kontaktů stejného jména zůstává beze změny.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: choose the database file in it and press Transform again.</source>
        <translation>%1 je složka, ne soubor: vyberte v ní soubor databáze a znovu klikněte na „Převést“.</translation>
    </message>
    <message>
        <source>Another program holds %1 open: close the file there and press Transform again.</source>
        <translation>Jiný program drží soubor %1 otevřený: zavřete ho tam a znovu klikněte na „Převést“.</translation>
    </message>
    <message>
        <source>%1 cannot be read: you may not read it, or another program holds it open. Copy it into a folder of your own, or close that program, and press Transform again.</source>
        <translation>Soubor %1 nelze číst: nesmíte ho číst, nebo ho jiný program drží otevřený. Zkopírujte ho do vlastní složky nebo zavřete ten program a znovu klikněte na „Převést“.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a database file: it is no plain file, or it changed while it was read. Choose the database file and press Transform again.</source>
        <translation>%1 nelze číst jako soubor databáze: není to obyčejný soubor, nebo se během čtení změnil. Vyberte soubor databáze a znovu klikněte na „Převést“.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2): close the program that holds it, or choose another copy of the database, and press Transform again.</source>
        <translation>%1 nelze otevřít (%2): zavřete program, který ho drží, nebo vyberte jinou kopii databáze a znovu klikněte na „Převést“.</translation>
    </message>
    <message>
        <source>The contacts file %1 is write-protected: remove its protection, or copy the database into another folder and choose it there, and press Transform again.</source>
        <translation>Soubor kontaktů %1 je chráněn proti zápisu: zrušte ochranu, nebo zkopírujte databázi do jiné složky a vyberte ji tam a znovu klikněte na „Převést“.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: a folder of that name stands in its place. Rename or move that folder, or choose the database in another folder.</source>
        <translation>Soubor kontaktů %1 nelze zapsat: na jeho místě je složka stejného jména. Přejmenujte nebo přesuňte tu složku, nebo vyberte databázi v jiné složce.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: the drive is read-only. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Soubor kontaktů %1 nelze zapsat: jednotka je jen pro čtení. Vyberte jinou složku nebo zkopírujte databázi do složky, do které smíte zapisovat, vyberte ji tam a znovu klikněte na „Převést“.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: its folder is read-only for you. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Soubor kontaktů %1 nelze zapsat: do jeho složky nesmíte zapisovat. Vyberte jinou složku nebo zkopírujte databázi do složky, do které smíte zapisovat, vyberte ji tam a znovu klikněte na „Převést“.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Soubor kontaktů %1 nelze zapsat (%2): vyberte jinou složku nebo zkopírujte databázi do složky, do které smíte zapisovat, vyberte ji tam a znovu klikněte na „Převést“.</translation>
    </message>
    <message>
        <source>The contacts file %1 could not be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Soubor kontaktů %1 se nepodařilo zapsat (%2): vyberte jinou složku nebo zkopírujte databázi do složky, do které smíte zapisovat, vyberte ji tam a znovu klikněte na „Převést“.</translation>
    </message>
    <message>
        <source>%1 has its fields separated by &apos;;&apos;, as a spreadsheet program saves CSV in many languages, so no contacts file was written: save it with commas between the fields and press Transform again.</source>
        <translation>Pole v %1 jsou oddělena znakem „;“, jak tabulkový procesor ukládá CSV v mnoha jazycích, proto nebyl zapsán žádný soubor kontaktů: uložte ho s čárkami mezi poli a znovu klikněte na „Převést“.</translation>
    </message>
    <message>
        <source>%1 is a PDF document, not a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 je dokument PDF, ne databáze uživatelů, proto nebyl zapsán žádný soubor kontaktů. Vyberte samotnou databázi (UserDb.bin nebo user.csv z radioid.net).</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet or an archive, not a user database, so no contacts file was written: save the database as CSV with commas between the fields and choose that file.</source>
        <translation>%1 je tabulka nebo archiv, ne databáze uživatelů, proto nebyl zapsán žádný soubor kontaktů: uložte databázi jako CSV s čárkami mezi poli a vyberte ten soubor.</translation>
    </message>
    <message>
        <source>%1 is a web page, not the database, so no contacts file was written: fetch the database itself with &quot;Fetch today&apos;s database&quot; or save the file that the page links to.</source>
        <translation>%1 je webová stránka, ne databáze, proto nebyl zapsán žádný soubor kontaktů: stáhněte samotnou databázi tlačítkem „Stáhnout dnešní databázi“ nebo uložte soubor, na který stránka odkazuje.</translation>
    </message>
    <message>
        <source>%1 holds no record of a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 neobsahuje žádný záznam databáze uživatelů, proto nebyl zapsán žádný soubor kontaktů. Vyberte samotnou databázi (UserDb.bin nebo user.csv z radioid.net).</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (&quot;Unicode&quot;): open it in an editor, save it as UTF-8 or ANSI, and press Transform again.</source>
        <translation>%1 je text v UTF-16 („Unicode“): otevřete ho v editoru, uložte jako UTF-8 nebo ANSI a znovu klikněte na „Převést“.</translation>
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
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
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
    <message>
        <source>&amp;Fetch today&apos;s database</source>
        <translation>&amp;Stáhnout dnešní databázi</translation>
    </message>
    <message>
        <source>Open f&amp;older</source>
        <translation>&amp;Otevřít složku</translation>
    </message>
    <message>
        <source>O&amp;wn contacts...</source>
        <translation>&amp;Vlastní kontakty...</translation>
    </message>
    <message>
        <source>Choose your own contacts</source>
        <translation>Vybrat vlastní kontakty</translation>
    </message>
    <message>
        <source>Fetch today&apos;s database</source>
        <translation>Stáhnout dnešní databázi</translation>
    </message>
    <message>
        <source>Open the folder of the contacts file</source>
        <translation>Otevřít složku souboru kontaktů</translation>
    </message>
    <message>
        <source>Choose the file of your own contacts</source>
        <translation>Vybrat soubor vlastních kontaktů</translation>
    </message>
    <message>
        <source>The file of your own contacts %1 does not exist or is blocked. Choose it again with &quot;Own contacts&quot;.</source>
        <translation>Soubor vlastních kontaktů %1 neexistuje nebo je zablokován. Vyberte ho znovu tlačítkem „Vlastní kontakty“.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2). Check that it is no file and that its parent folder can be written.</source>
        <translation>Složku %1 nelze vytvořit (%2). Zkontrolujte, zda to není soubor a zda lze zapisovat do nadřazené složky.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>Cancel the fetch</source>
        <translation>Zrušit stahování</translation>
    </message>
    <message>
        <source>Go on adding your own contacts of %1 to every contacts file?</source>
        <translation>Nadále přidávat vlastní kontakty z %1 do každého souboru kontaktů?</translation>
    </message>
    <message>
        <source>No file of your own contacts</source>
        <translation>Žádný soubor vlastních kontaktů</translation>
    </message>
</context>
</TS>
