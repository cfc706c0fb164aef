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
        <source>Filter the countries</source>
        <translation>Filtrar os países</translation>
    </message>
    <message>
        <source>Names in ASCII (Müller → Muller)</source>
        <translation>Nomes em ASCII (João → Joao)</translation>
    </message>
    <message>
        <source>One contact per ID</source>
        <translation>Um contato por ID</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Write the first 100,000</source>
        <translation>Gravar os primeiros 100.000</translation>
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
        <source>%1 of %2 chosen</source>
        <translation>%1 de %2 escolhidos</translation>
    </message>
    <message>
        <source> — more than the radio takes: it keeps the first %1</source>
        <translation> — mais do que o rádio aceita: ele mantém os primeiros %1</translation>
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
</context>
</TS>
