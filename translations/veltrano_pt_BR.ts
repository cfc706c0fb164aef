<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ContactChoiceDialog</name>
    <message>
        <source>Choose contacts for the radio</source>
        <translation>Escolher os contatos para o rádio</translation>
    </message>
    <message>
        <source>&amp;Countries:</source>
        <translation>&amp;Países:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Filter the countries and regions</source>
        <translation>Filtrar os países e as regiões</translation>
    </message>
    <message>
        <source>&amp;Most wanted first</source>
        <translation>Os mais &amp;desejados primeiro</translation>
    </message>
    <message>
        <source>Most wanted first</source>
        <translation>Os mais desejados primeiro</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Des&amp;cer</translation>
    </message>
    <message>
        <source>&amp;Fill the radio</source>
        <translation>Preencher o &amp;rádio</translation>
    </message>
    <message>
        <source>Names in &amp;ASCII (Müller → Muller)</source>
        <translation>Nomes em &amp;ASCII (João → Joao)</translation>
    </message>
    <message>
        <source>&amp;One contact per ID</source>
        <translation>&amp;Um contato por ID</translation>
    </message>
    <message>
        <source>&amp;Write</source>
        <translation>&amp;Gravar</translation>
    </message>
</context>
<context>
    <name>FailureBox</name>
    <message>
        <source>Fehler</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Fehlerbericht</source>
        <translation>Relatório de erro</translation>
    </message>
</context>
<context>
    <name>ReportAssistant</name>
    <message>
        <source>Kontaktdaten</source>
        <translation>Dados de contato</translation>
    </message>
    <message>
        <source>Damit wir Sie bei Rückfragen erreichen können.</source>
        <translation>Para que possamos entrar em contato com você se tivermos dúvidas.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>E-Mail-Adresse:</source>
        <translation>Endereço de e-mail:</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>Was haben Sie getan, als der Fehler auftrat?</source>
        <translation>O que você estava fazendo quando o erro ocorreu?</translation>
    </message>
    <message>
        <source>Bildschirmfoto</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Ein Bild der Fenster der Anwendung wird mitgeschickt.</source>
        <translation>Uma imagem das janelas do aplicativo é enviada junto.</translation>
    </message>
    <message>
        <source>Bildschirmfoto anhängen</source>
        <translation>Anexar a captura de tela</translation>
    </message>
</context>
<context>
    <name>veltrano::ContactChoiceModel</name>
    <message>
        <source>(no country)</source>
        <translation>(sem país)</translation>
    </message>
    <message>
        <source>This database holds %1 contacts; the radio takes %2.</source>
        <translation>Este banco de dados contém %1 contatos; o rádio aceita %2.</translation>
    </message>
    <message>
        <source>(no region)</source>
        <translation>(sem região)</translation>
    </message>
    <message>
        <source>your own contacts %1</source>
        <translation>seus contatos próprios %1</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <source>%1 left out</source>
        <translation>sem %1</translation>
    </message>
    <message>
        <source>%1 more rows left out</source>
        <translation>sem outras %1 linhas</translation>
    </message>
    <message>
        <source>the first %1 of the database</source>
        <translation>os primeiros %1 do banco de dados</translation>
    </message>
    <message>
        <source>%1 in part</source>
        <translation>%1 em parte</translation>
    </message>
    <message>
        <source>then the nearest %1 (%2)</source>
        <translation>depois os %1 mais próximos (%2)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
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
        <translation>Seus próprios contatos %1</translation>
    </message>
</context>
<context>
    <name>veltrano::DatabaseFetch</name>
    <message>
        <source>The server of the database could not be reached. Check the internet connection and try again.</source>
        <translation>Não foi possível acessar o servidor do banco de dados. Verifique a conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate was refused (%1). Check the computer&apos;s date and time; a network that intercepts secure connections needs its administrator.</source>
        <translation>O certificado do servidor foi recusado (%1). Verifique a data e a hora do computador; em uma rede que intercepta conexões seguras, procure o administrador dela.</translation>
    </message>
    <message>
        <source>The server answered with an error (%1). Try again later.</source>
        <translation>O servidor respondeu com um erro (%1). Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The server sent more than a user database can be (over 256 MiB), so the fetch was given up. Try again later.</source>
        <translation>O servidor enviou mais do que um banco de dados de usuários pode ter (mais de 256 MiB), então o download foi abandonado. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The server stopped sending, or sent too slowly. Check the internet connection and try again.</source>
        <translation>O servidor parou de enviar, ou enviava devagar demais. Verifique a conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>The transfer broke off before the database was complete. Check the internet connection and try again.</source>
        <translation>A transferência foi interrompida antes de o banco de dados estar completo. Verifique a conexão com a internet e tente novamente.</translation>
    </message>
    <message>
        <source>The server sent something other than the user database (%1). Try again later.</source>
        <translation>O servidor enviou algo diferente do banco de dados de usuários (%1). Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The disk of %1 is full. Make room on it and try again.</source>
        <translation>O disco de %1 está cheio. Libere espaço e tente novamente.</translation>
    </message>
    <message>
        <source>The database cannot be saved in %1 (%2). Check that the folder can be written.</source>
        <translation>Não é possível salvar o banco de dados em %1 (%2). Verifique se a pasta pode ser gravada.</translation>
    </message>
    <message>
        <source>The server sent the fetch on to where it is not followed (%1).</source>
        <translation>O servidor redirecionou o download para um endereço que não é seguido (%1).</translation>
    </message>
    <message>
        <source>The fetch was cancelled.</source>
        <translation>O download foi cancelado.</translation>
    </message>
    <message>
        <source>The database could not be fetched (%1).</source>
        <translation>Não foi possível baixar o banco de dados (%1).</translation>
    </message>
    <message>
        <source>The earlier copy, if any, is unchanged.</source>
        <translation>A cópia anterior, se houver, está inalterada.</translation>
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
        <translation>Não é possível criar o arquivo &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>veltrano::FailureAdvice</name>
    <message>
        <source>The disk is full: the contacts file %1 could not be written. Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>O disco está cheio: não foi possível gravar o arquivo de contatos %1. Libere espaço nele ou copie o banco de dados para outra unidade e escolha-o lá; um arquivo de contatos anterior com esse nome está inalterado.</translation>
    </message>
    <message>
        <source>The disk is full: the contacts file %1 could not be written (%2 free). Free some space there, or copy the database to another drive and choose it there; an earlier contacts file of that name is unchanged.</source>
        <translation>O disco está cheio: não foi possível gravar o arquivo de contatos %1 (%2 livres). Libere espaço nele ou copie o banco de dados para outra unidade e escolha-o lá; um arquivo de contatos anterior com esse nome está inalterado.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file: choose the database file in it and press Transform again.</source>
        <translation>%1 é uma pasta, não um arquivo: escolha o arquivo do banco de dados dentro dela e clique novamente em “Converter”.</translation>
    </message>
    <message>
        <source>Another program holds %1 open: close the file there and press Transform again.</source>
        <translation>Outro programa mantém %1 aberto: feche o arquivo nele e clique novamente em “Converter”.</translation>
    </message>
    <message>
        <source>%1 cannot be read: you may not read it, or another program holds it open. Copy it into a folder of your own, or close that program, and press Transform again.</source>
        <translation>Não é possível ler %1: você não tem permissão para lê-lo, ou outro programa o mantém aberto. Copie-o para uma pasta sua, ou feche esse programa, e clique novamente em “Converter”.</translation>
    </message>
    <message>
        <source>%1 cannot be read as a database file: it is no plain file, or it changed while it was read. Choose the database file and press Transform again.</source>
        <translation>Não é possível ler %1 como arquivo de banco de dados: não é um arquivo comum, ou mudou enquanto era lido. Escolha o arquivo do banco de dados e clique novamente em “Converter”.</translation>
    </message>
    <message>
        <source>%1 cannot be opened (%2): close the program that holds it, or choose another copy of the database, and press Transform again.</source>
        <translation>Não é possível abrir %1 (%2): feche o programa que o mantém aberto, ou escolha outra cópia do banco de dados, e clique novamente em “Converter”.</translation>
    </message>
    <message>
        <source>The contacts file %1 is write-protected: remove its protection, or copy the database into another folder and choose it there, and press Transform again.</source>
        <translation>O arquivo de contatos %1 está protegido contra gravação: remova a proteção, ou copie o banco de dados para outra pasta e escolha-o lá, e clique novamente em “Converter”.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: a folder of that name stands in its place. Rename or move that folder, or choose the database in another folder.</source>
        <translation>Não é possível gravar o arquivo de contatos %1: no lugar dele há uma pasta com esse nome. Renomeie ou mova essa pasta, ou escolha o banco de dados em outra pasta.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: the drive is read-only. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Não é possível gravar o arquivo de contatos %1: a unidade é somente leitura. Escolha outra pasta ou copie o banco de dados para uma pasta em que você possa gravar, escolha-o lá e clique novamente em “Converter”.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written: its folder is read-only for you. Choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Não é possível gravar o arquivo de contatos %1: você não tem permissão para gravar na pasta dele. Escolha outra pasta ou copie o banco de dados para uma pasta em que você possa gravar, escolha-o lá e clique novamente em “Converter”.</translation>
    </message>
    <message>
        <source>The contacts file %1 cannot be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Não é possível gravar o arquivo de contatos %1 (%2): escolha outra pasta ou copie o banco de dados para uma pasta em que você possa gravar, escolha-o lá e clique novamente em “Converter”.</translation>
    </message>
    <message>
        <source>The contacts file %1 could not be written (%2): choose another folder or copy the database into a folder you may write to, choose it there and press Transform again.</source>
        <translation>Não foi possível gravar o arquivo de contatos %1 (%2): escolha outra pasta ou copie o banco de dados para uma pasta em que você possa gravar, escolha-o lá e clique novamente em “Converter”.</translation>
    </message>
    <message>
        <source>%1 has its fields separated by &apos;;&apos;, as a spreadsheet program saves CSV in many languages, so no contacts file was written: save it with commas between the fields and press Transform again.</source>
        <translation>Os campos de %1 estão separados por “;”, como uma planilha salva CSV em muitos idiomas, então nenhum arquivo de contatos foi gravado: salve-o com vírgulas entre os campos e clique novamente em “Converter”.</translation>
    </message>
    <message>
        <source>%1 is a PDF document, not a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 é um documento PDF, não um banco de dados de usuários, então nenhum arquivo de contatos foi gravado. Escolha o próprio banco de dados (UserDb.bin, ou user.csv do radioid.net).</translation>
    </message>
    <message>
        <source>%1 is a spreadsheet or an archive, not a user database, so no contacts file was written: save the database as CSV with commas between the fields and choose that file.</source>
        <translation>%1 é uma planilha ou um arquivo compactado, não um banco de dados de usuários, então nenhum arquivo de contatos foi gravado: salve o banco de dados como CSV com vírgulas entre os campos e escolha esse arquivo.</translation>
    </message>
    <message>
        <source>%1 is a web page, not the database, so no contacts file was written: fetch the database itself with &quot;Fetch today&apos;s database&quot; or save the file that the page links to.</source>
        <translation>%1 é uma página da web, não o banco de dados, então nenhum arquivo de contatos foi gravado: baixe o próprio banco de dados com “Baixar o banco de dados de hoje” ou salve o arquivo para o qual a página aponta.</translation>
    </message>
    <message>
        <source>%1 holds no record of a user database, so no contacts file was written. Choose the database itself (UserDb.bin, or user.csv of radioid.net).</source>
        <translation>%1 não contém nenhum registro de um banco de dados de usuários, então nenhum arquivo de contatos foi gravado. Escolha o próprio banco de dados (UserDb.bin, ou user.csv do radioid.net).</translation>
    </message>
    <message>
        <source>%1 is UTF-16 text (&quot;Unicode&quot;): open it in an editor, save it as UTF-8 or ANSI, and press Transform again.</source>
        <translation>%1 é texto UTF-16 (“Unicode”): abra-o em um editor, salve-o como UTF-8 ou ANSI e clique novamente em “Converter”.</translation>
    </message>
</context>
<context>
    <name>veltrano::OpenDialog</name>
    <message>
        <source>Laden der USERDB.BIN</source>
        <translation>Carregar USERDB.BIN</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>veltrano::ReportAssistant</name>
    <message>
        <source>&lt; &amp;Zurück</source>
        <translation>&lt; &amp;Voltar</translation>
    </message>
    <message>
        <source>&amp;Weiter &gt;</source>
        <translation>&amp;Próximo &gt;</translation>
    </message>
    <message>
        <source>&amp;Fertig stellen</source>
        <translation>C&amp;oncluir</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>veltrano::ReporterSettings</name>
    <message>
        <source>In der Anwendung trat ein Fehler auf</source>
        <translation>Ocorreu um erro no aplicativo</translation>
    </message>
    <message>
        <source>Die Datei &quot;%modname%&quot; scheint defekt zu sein!</source>
        <translation>O arquivo &quot;%modname%&quot; parece estar danificado!</translation>
    </message>
    <message>
        <source>Sende einen Fehlerbericht</source>
        <translation>Enviar relatório de erro</translation>
    </message>
    <message>
        <source>Fehlerbericht speichern</source>
        <translation>Salvar relatório de erro</translation>
    </message>
    <message>
        <source>Fehlerbericht anzeigen</source>
        <translation>Mostrar relatório de erro</translation>
    </message>
    <message>
        <source>Anwendung fortsetzen</source>
        <translation>Continuar o aplicativo</translation>
    </message>
    <message>
        <source>Anwendung neu starten</source>
        <translation>Reiniciar o aplicativo</translation>
    </message>
    <message>
        <source>Anwendung schließen</source>
        <translation>Fechar o aplicativo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Einen Moment bitte...</source>
        <translation>Um momento, por favor...</translation>
    </message>
    <message>
        <source>Fehlerbericht der Anwendung %appname%</source>
        <translation>Relatório de erro do aplicativo %appname%</translation>
    </message>
    <message>
        <source>Fehlerbericht wurde als Anlage beigefügt.</source>
        <translation>O relatório de erro está anexado.</translation>
    </message>
    <message>
        <source>Sende Fehlerbericht per E-Mail</source>
        <translation>Enviando o relatório de erro por e-mail</translation>
    </message>
    <message>
        <source>Sorry, das Senden des Fehlerberichts per E-Mail hat nicht funktioniert!</source>
        <translation>Desculpe, o envio do relatório de erro por e-mail não funcionou!</translation>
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
        <translation>Converter UserDb.bin para MD9600/MD2017</translation>
    </message>
    <message>
        <source>Select UserDb.bin first</source>
        <translation>Escolha primeiro UserDb.bin</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Process action</source>
        <translation>Processo</translation>
    </message>
    <message>
        <source>File not exists or blocked</source>
        <translation>O arquivo não existe ou está bloqueado</translation>
    </message>
    <message>
        <source>Choose the database file (F4)</source>
        <translation>Escolher o arquivo do banco de dados (F4)</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Scroll the log up and down</source>
        <translation>Rolar o registro para cima e para baixo</translation>
    </message>
    <message>
        <source>Scroll the log sideways</source>
        <translation>Rolar o registro para os lados</translation>
    </message>
    <message>
        <source>&amp;Fetch today&apos;s database</source>
        <translation>&amp;Baixar o banco de hoje</translation>
    </message>
    <message>
        <source>Open f&amp;older</source>
        <translation>Abrir a &amp;pasta</translation>
    </message>
    <message>
        <source>O&amp;wn contacts...</source>
        <translation>&amp;Meus contatos...</translation>
    </message>
    <message>
        <source>Choose your own contacts</source>
        <translation>Escolher seus contatos próprios</translation>
    </message>
    <message>
        <source>Fetch today&apos;s database</source>
        <translation>Baixar o banco de dados de hoje</translation>
    </message>
    <message>
        <source>Open the folder of the contacts file</source>
        <translation>Abrir a pasta do arquivo de contatos</translation>
    </message>
    <message>
        <source>Choose the file of your own contacts</source>
        <translation>Escolher o arquivo dos seus contatos próprios</translation>
    </message>
    <message>
        <source>The file of your own contacts %1 does not exist or is blocked. Choose it again with &quot;Own contacts&quot;.</source>
        <translation>O arquivo dos seus contatos próprios %1 não existe ou está bloqueado. Escolha-o novamente com “Contatos próprios”.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made (%2). Check that it is no file and that its parent folder can be written.</source>
        <translation>Não é possível criar a pasta %1 (%2). Verifique se não é um arquivo e se a pasta acima dela pode ser gravada.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancel the fetch</source>
        <translation>Cancelar o download</translation>
    </message>
    <message>
        <source>Go on adding your own contacts of %1 to every contacts file?</source>
        <translation>Continuar adicionando seus contatos próprios de %1 a cada arquivo de contatos?</translation>
    </message>
    <message>
        <source>No file of your own contacts</source>
        <translation>Nenhum arquivo de contatos próprios</translation>
    </message>
</context>
</TS>
