// Os textos da página em português do Brasil. Estrutura e regras: veja en.cjs.
//
// Glossário:
// - dump: o arquivo que o gravador leu do chip antigo de 4 MiB
// - imagem: o arquivo de 16 MiB que a página gera a partir do dump
// - chip: o chip flash, antigo (4 MiB) ou novo (16 MiB)
// - gravador: o aparelho que lê e grava um chip
// - releitura: o arquivo lido do chip novo depois de gravado
// - dados de calibração: os dados próprios do rádio, nos últimos 64 KiB do dump
'use strict';
module.exports = {
  code: 'pt-BR',
  name: 'Português (Brasil)',
  quotes: ['\u201c', '\u201d'],
  sameAsEnglish: ['imageEnd'],
  apostrophe: '\u2019',
  address: 'você',
  glossary: {
    chip: 'chip',
    clip: 'garra',
    programmer: 'gravador',
    read: 'ler, a leitura',
    write: 'gravar, a gravação',
    save: 'salvar',
    verify: 'reler, a releitura',
    powerOff: 'desligar a alimentação',
    plugIn: 'conectar na USB',
    board: 'placa',
    pin: 'pino',
    layout: 'layout',
  },
  ruledOut: {
    '[Ll]ig\\p{L}*': '“ligar” serve para tudo: conecte na USB, religue a alimentação, conecte o pino ao 3,3 V',
    '(?:[Dd]es|[Rr]e)lig\\p{L}*(?!\\p{L})(?!(?: e religue)? a alimentação)': 'desligar e religar dizem só da alimentação: uma proteção é desativada',
    '[Oo]ferecid\\p{L}*|[Dd]isponível': 'uma leitura ou uma imagem ainda pode ser salva',
    '[Pp]erna': 'o pino',
  },
  texts: {
    sentenceGap: ' ',
    language: 'Idioma',
    intro: 'Amplia o dump de um chip flash de 4\u00a0MiB para a imagem de 16\u00a0MiB de um chip maior: ' +
      'os primeiros 4\u00a0MiB menos 64\u00a0KiB do dump ficam no início, os seus últimos 64\u00a0KiB vão ' +
      'para o final, e os 12\u00a0MiB entre eles são bytes zero. Tudo acontece nesta página, que ' +
      'funciona off-line: o dump não é enviado para lugar nenhum.',
    dumpLabel: 'Dump do chip de 4\u00a0MiB',
    noDumpYet: 'Nenhum dump escolhido ainda.',
    chooseFile: 'Escolher um arquivo',
    dropHint: 'ou solte o dump aqui, ou toque aqui para escolhê-lo',
    outputLabel: 'Nome da imagem de 16\u00a0MiB (opcional)',
    outputHelp: 'Se ficar vazio, é o nome do dump com _128 antes dos seus últimos quatro bytes: ' +
      'board.bin vira board_128.bin.',
    widen: 'Ampliar',
    pickAnother: 'Escolher outro arquivo',
    widenFirstPart: 'Ampliar os primeiros 4\u00a0MiB',
    widenAnyway: 'Ampliar mesmo assim',
    resultHeading: 'A imagem de 16\u00a0MiB',
    save: 'Salvar {name}',
    imageEnd: '0x1000000 (16\u00a0MiB)',
    legendHead: '`0x000000`\u2013`0x3EFFFF`: os primeiros 4032\u00a0KiB de {dump}, como estão',
    legendGap: '`0x3F0000`\u2013`0xFEFFFF`: 12\u00a0MiB de bytes zero',
    legendTail: '`0xFF0000`\u2013`0xFFFFFF`: os últimos 64\u00a0KiB de {dump} (os seus `0x3F0000`\u2013`0x3FFFFF`)',
    legendTailOfLonger: '`0xFF0000`\u2013`0xFFFFFF`: os últimos 64\u00a0KiB dos primeiros 4\u00a0MiB de ' +
      '{dump} (os seus `0x3F0000`\u2013`0x3FFFFF`)',
    checksumOf: 'SHA-256 de {name}',
    computing: 'calculando\u2026',
    notComputed: '(não calculado para um arquivo de {size})',
    notReadAgain: '(não foi possível ler o arquivo de novo)',
    readBackHelp: 'Depois de gravar o chip novo, leia-o de volta (por exemplo com ' +
      '`flashrom -p <gravador> -r readback.bin`) e escolha a releitura abaixo, em \u201cReleitura do ' +
      'chip novo\u201d: a página a compara com a imagem. Em outro lugar, `sha256sum readback.bin` no ' +
      'Linux (`shasum -a 256 readback.bin` no macOS), ou `Get-FileHash readback.bin` no PowerShell, ' +
      'deve mostrar o SHA-256 da imagem indicado acima.',
    compareHeading: 'Comparar leituras',
    compareIntro: 'Leia o chip antigo duas vezes e compare as duas leituras antes de ampliar uma: uma ' +
      'garra frouxa dá leituras que diferem. Depois de gravar o chip novo, compare a releitura dele ' +
      'com a imagem. Nada é enviado.',
    secondReadLabel: 'Outra leitura do chip antigo',
    secondReadWaiting: 'Comparada com o dump assim que os dois forem escolhidos.',
    readBackLabel: 'Releitura do chip novo',
    readBackWaiting: 'Comparada com a imagem assim que as duas estiverem aqui.',
    footer: 'romstretcher {version}, Licença MIT.',

    picked: 'Escolhido: {name}, {size}.',
    othersIgnored: {
      one: 'O outro arquivo solto junto foi ignorado: solte um dump por vez.',
      many: 'Os outros {count} arquivos soltos junto foram ignorados: solte um dump por vez.',
      other: 'Os outros {count} arquivos soltos junto foram ignorados: solte um dump por vez.',
    },
    droppedFolder: 'Solta: a pasta {name}.',
    folderRefused: '{name} é uma pasta, e uma pasta não é um dump.',
    folderAdvice: 'Solte o próprio arquivo do dump, ou escolha-o.',
    noDump: 'Escolha um dump primeiro, ou solte um na página.',
    widening: 'Ampliando {name}\u2026',
    ready: '{image} está pronta: a imagem de 16\u00a0MiB ({size}) de {dump}.',
    toolEnded: 'romstretcher terminou com o status {status}.',

    cutSplitsALetter: {
      one: 'Não é possível cortar {count}\u00a0byte do final do nome {name} sem partir um caractere. Informe o nome ' +
        'da imagem acima e amplie de novo.',
      many: 'Não é possível cortar {count} de bytes do final do nome {name} sem partir um caractere. Informe o ' +
        'nome da imagem acima e amplie de novo.',
      other: 'Não é possível cortar {count}\u00a0bytes do final do nome {name} sem partir um caractere. Informe o nome ' +
        'da imagem acima e amplie de novo.',
    },
    nameIsTheDumps: 'O nome de imagem {name} é o próprio nome do dump: a imagem precisa de um só dela.',
    nameTooLong: 'O nome de imagem {name} tem {size}, e os navegadores salvam um arquivo com um nome de no máximo ' +
      '{most}\u00a0bytes.',
    nameHoldsSlash: 'O nome de imagem {name} contém uma \u201c/\u201d, e um download não vai para pasta nenhuma.',
    nameHasEdgeSpaces: 'O nome de imagem {name} começa ou termina com um espaço, que os navegadores removem.',
    nameBeginsWithDot: 'O nome de imagem {name} começa com um ponto, que os navegadores removem.',
    nameEndsWithDot: 'O nome de imagem {name} termina com um ponto, que os navegadores removem.',
    nameHoldsControl: 'O nome de imagem {name} contém o caractere de controle {code}, que os ' +
      'navegadores substituem.',
    nameHoldsLetter: 'O nome de imagem {name} contém {letter}, que os navegadores substituem.',
    giveAnotherName: 'Informe outro nome acima.',
    derivedNameAdvice: 'Ele vem do nome do dump: informe outro nome acima e amplie de novo.',
    shortDump: '{name} tem {size}; o dump de um chip de 4\u00a0MiB tem {dumpSize}. Leia o chip de novo, ' +
      'com o gravador ajustado para o chip certo, e amplie esse dump.',
    nameTooShort: {
      one: 'Um nome com menos de {count}\u00a0byte não gera nome de imagem: digite o nome da imagem no campo “Nome ' +
        'da imagem de 16\u00a0MiB” e amplie de novo.',
      many: 'Um nome com menos de {count} de bytes não gera nome de imagem: digite o nome da imagem no campo ' +
        '“Nome da imagem de 16\u00a0MiB” e amplie de novo.',
      other: 'Um nome com menos de {count}\u00a0bytes não gera nome de imagem: digite o nome da imagem no campo “Nome ' +
        'da imagem de 16\u00a0MiB” e amplie de novo.',
    },

    notADump: '{name} não é o dump de um chip de 4\u00a0MiB.',
    sixteenMiB: '{name} tem {size}, ou seja, 16\u00a0MiB: muito provavelmente uma imagem já ampliada. ' +
      'Ampliada de novo, só os primeiros 4\u00a0MiB seriam mantidos, e os últimos 64\u00a0KiB, onde uma ' +
      'placa guarda os próprios dados, seriam perdidos. Escolha o dump do chip de 4\u00a0MiB em vez dela.',
    longer: '{name} tem {size}; o dump de um chip de 4\u00a0MiB tem {dumpSize}. Só os primeiros ' +
      '4\u00a0MiB seriam ampliados, como na linha de comando, e o final da imagem teria os bytes ' +
      '0x3F0000\u20130x3FFFFF dele, não o seu próprio final. Amplie-o só se os primeiros 4\u00a0MiB ' +
      'forem o dump do chip.',
    unreadable: 'Não foi possível ler {name}.',
    unreadableAdvice: 'O navegador teve o acesso ao arquivo negado: talvez ele esteja aberto no ' +
      'programa do gravador, ou num disco que não está mais lá. Feche o que o prende, ou copie-o para ' +
      'outro lugar, e escolha-o de novo.',

    failedRead: '{name} parece uma leitura que falhou.',
    allBytesFF: 'Todos os bytes de {name} são {value}: o chip não respondeu nada, muito provavelmente ' +
      'porque a garra não toca todos os pinos ou o chip estava sem alimentação. Confira a garra e os ' +
      'contatos dela, depois leia o chip de novo e compare as duas leituras abaixo.',
    allBytes00: 'Todos os bytes de {name} são {value}: uma linha de dados do chip ficou presa em nível ' +
      'baixo, muito provavelmente pela garra ou pela placa em volta do chip. Confira a garra e os ' +
      'contatos dela, depois leia o chip de novo e compare as duas leituras abaixo.',
    allBytesSame: 'Todos os bytes de {name} são {value}: nenhum chip contém isso, a leitura falhou. ' +
      'Confira a garra e os contatos dela, depois leia o chip de novo e compare as duas leituras abaixo.',
    repeats: '{name} se repete a cada {mebibytes}\u00a0MiB: um chip de {mebibytes}\u00a0MiB lido como um ' +
      'de 4\u00a0MiB responde de novo desde o início. Confira a marcação do chip e o tamanho dele: este ' +
      'layout é para um chip de 4\u00a0MiB. Se o chip for de 4\u00a0MiB, ajuste o gravador para ele e ' +
      'leia-o de novo.',
    emptyTail: 'Os últimos 64\u00a0KiB de {name} (0x3F0000\u20130x3FFFFF) são todos {value}. Esse bloco é o ' +
      'que vai para o final do chip novo, e nos roteadores para os quais este layout foi feito ele ' +
      'guarda os dados de calibração do rádio: sem eles, o chip novo dá boot sem rádio funcionando. ' +
      'Leia o chip de novo e compare as duas leituras abaixo; se elas baterem, guarde o chip antigo, ' +
      'cujos dados não estão neste dump.',

    awaitingDump: '{name} foi escolhido; ele será comparado com o dump assim que houver um.',
    awaitingImage: '{name} foi escolhido; ele será comparado com a imagem assim que houver uma.',
    otherSize: '{name} tem {size}, e {reference}, {referenceSize}: uma leitura de outro tamanho, não ' +
      'comparada.',
    secondReadOtherSize: 'Ajuste o gravador para o mesmo chip nas duas leituras.',
    readBackOtherSize: 'Uma releitura de outro tamanho quer dizer que o gravador não leu o chip novo ' +
      'inteiro: ajuste-o para o chip de 16\u00a0MiB e leia-o de novo.',
    comparing: 'Comparando {name} com {reference}\u2026',
    compareUnreadable: 'Não foi possível ler {name}: escolha-o de novo.',
    identical: '{name} e {reference} são idênticos: todos os {size} são iguais.',
    readBackIdentical: 'O chip novo contém a imagem.',
    pageFailed: 'Algo deu errado na própria página, não no dump. Recarregue a página e amplie o dump de ' +
      'novo; se o erro se repetir, informe, por favor, a linha abaixo.',
    changed: '{name} mudou no disco, ou foi movido, renomeado ou apagado, depois de ser escolhido.',
    changedAdvice: 'Escolha-o de novo onde ele está agora, para que a página leia o que ele contém agora.',
    tooLongToCompare: '{name} não foi comparado: o dump {reference} tem {size}, grande demais para ser lido ' +
      'inteiro na página. Compare os dois arquivos com `cmp` no Linux e no macOS, ou com `fc /b` ' +
      'no Windows.',
    readBackIsFourMiB: 'Uma releitura de 4\u00a0MiB é, muito provavelmente, o dump do chip antigo, ou uma ' +
      'leitura feita com o gravador ainda ajustado para o chip antigo: ajuste-o para o chip de ' +
      '16\u00a0MiB e leia o chip novo.',
    secondReadIsTheDump: '{name} é o próprio dump, escolhido uma segunda vez; não é uma segunda leitura do chip. Leia o chip antigo de novo para um arquivo novo e escolha esse aqui.',
    secondReadIdentical: 'As duas leituras do chip antigo batem: amplie o dump.',
    secondReadNotFourMiB: 'Elas batem, mas têm {size}, e o dump de um chip de 4\u00a0MiB tem {dumpSize}: nenhuma é uma leitura completa do chip antigo. Ajuste o gravador para o chip antigo e leia-o de novo.',
    secondReadStillNoAnswer: 'As duas leituras falharam do mesmo jeito: todo byte vale {value}, então o chip ' +
      'continua sem responder. Confira a garra e os contatos dela, a alimentação do chip e o ' +
      'tamanho dele, e leia-o de novo; não amplie nenhuma das duas leituras.',
    secondReadStillHeldLow: 'As duas leituras falharam do mesmo jeito: todo byte vale {value}, então uma ' +
      'linha de dados do chip continua presa em nível baixo. Confira a garra e os contatos dela e ' +
      'leia o chip de novo; não amplie nenhuma das duas leituras.',
    secondReadBothRepeat: 'As duas leituras se repetem a cada {mebibytes}\u00a0MiB: muito provavelmente o ' +
      'chip é de {mebibytes}\u00a0MiB, ou o gravador está ajustado para outro chip. Confira a ' +
      'marcação no chip, ajuste o gravador para ele e leia-o de novo: este layout é para um chip ' +
      'de 4\u00a0MiB.',
    secondReadBothEmptyTail: 'Nas duas leituras, todo byte dos últimos 64\u00a0KiB vale {value}, justamente onde ficam os dados de ' +
      'calibração do rádio: os dados do chip antigo não estão neste dump. Guarde o chip antigo; um chip ' +
      'novo feito com este dump daria boot sem o rádio funcionando.',
    differs: {
      one: '{name} difere de {reference} em {count}\u00a0byte.',
      many: '{name} difere de {reference} em {count} de bytes.',
      other: '{name} difere de {reference} em {count}\u00a0bytes.',
    },
    firstInHead: 'O primeiro byte diferente está em {offset}, no início mantido (0x000000–0x3EFFFF).',
    firstInDumpTail: 'O primeiro byte diferente está em {offset}, nos últimos 64\u00a0KiB, que vão para o ' +
      'final (0x3F0000–0x3FFFFF).',
    firstPastDump: 'O primeiro byte diferente está em {offset}, depois dos primeiros 4\u00a0MiB, numa parte que não é ampliada.',
    firstInGap: 'O primeiro byte diferente está em {offset}, no intervalo de zeros (0x3F0000–0xFEFFFF).',
    firstInImageTail: 'O primeiro byte diferente está em {offset}, nos últimos 64\u00a0KiB movidos ' +
      '(0xFF0000–0xFFFFFF).',
    firstPastImage: 'O primeiro byte diferente está em {offset}, depois dos primeiros 16\u00a0MiB.',
    secondReadDiffers: 'As leituras do chip antigo não batem entre si: confira a garra e os contatos dela, ' +
      'leia o chip de novo e amplie só um dump em que duas leituras concordem.',
    readBackDiffers: 'Grave a imagem no chip novo mais uma vez e leia-o de volta.',
    programmerHeading: 'Ler e gravar os chips a partir desta página',
    programmerIntro: 'Com um CH341A ou um gravador serprog conectado, a página lê o chip antigo duas vezes, ' +
      'amplia a leitura, depois grava o chip novo e o relê, sem nada para instalar.',
    fileRouteHeading: 'Ou ampliar um dump lido em outro lugar',
    connectCh341a: 'Conectar um CH341A',
    connectSerprog: 'Conectar um gravador serprog',
    readOld: 'Ler o chip antigo duas vezes',
    writeNew: 'Gravar o chip novo',
    writeAnyway: 'Gravar esta imagem mesmo assim',
    cancelWrite: 'Cancelar',
    programmerNeedsChromium: 'Este navegador não alcança um gravador: abra esta página no Chrome ou no Edge, ' +
      'a partir de um arquivo, de localhost ou por https, ou leia os chips em outro lugar e amplie o dump ' +
      'abaixo.',
    programmerLacksWebUsb: 'Este navegador alcança um gravador serprog, mas não um CH341A: para um CH341A, abra esta página no Chrome ou no Edge.',
    programmerLacksWebSerial: 'Este navegador alcança um CH341A, mas não um gravador serprog: para uma placa serprog, abra esta página no Chrome ou no Edge.',
    programmerNeedsSecureContext: 'Por http simples a partir de outra máquina, o navegador não deixa esta ' +
      'página usar o gravador: abra-a a partir de um arquivo, de localhost ou por https, no Chrome ou no ' +
      'Edge, ou leia os chips em outro lugar e amplie o dump abaixo.',
    noProgrammerChosen: 'Nenhum gravador foi escolhido.',
    connected: 'O gravador está conectado.',
    connectAgain: 'O gravador não está conectado: conecte-o na USB, aperte “Conectar um CH341A” ou “Conectar um ' +
      'gravador serprog” acima e depois de novo o botão desta etapa.',
    noChipAnswers: 'O chip responde com o ID {id}, que nenhum chip tem: a garra não está em nenhum chip, não toca todos ' +
      'os pinos, ou o chip está sem alimentação. Confira a garra (o fio vermelho no pino 1) e conecte de ' +
      'novo.',
    chipDataLow: 'O chip responde com o ID {id}: a linha de dados dele está presa em nível baixo, quase ' +
      'sempre por uma garra sem contato ou pela placa ao redor do chip. Confira a garra e conecte de novo.',
    chipFound: 'O chip responde com o ID {id}: {chip}, {size}.',
    chipUnknown: 'O chip responde com o ID {id}, que a página não conhece; ele contém {size}.',
    chipUnknownSize: 'O chip responde com o ID {id}, que a página não conhece, e não diz o tamanho dele.',
    chipShared: 'Vários componentes respondem com este ID, e a página não tem como saber qual é; nem precisa, pois ' +
      'trata todos do mesmo jeito. A marcação do chip diz o componente exato, que uma folha de dados ou ' +
      'outra ferramenta pede.',
    lowVoltageOnCh341a: 'É um chip de 1,8\u00a0V, e um CH341A aciona as linhas dele a 3,3\u00a0V ou 5\u00a0V, ' +
      'o que pode danificá-lo: nada foi lido. Coloque um adaptador de 1,8\u00a0V entre o CH341A e a garra, ' +
      'depois conecte de novo.',
    lowVoltage: 'É um chip de 1,8\u00a0V: siga só se o gravador o alimenta a 1,8\u00a0V.',
    notTheOldSize: 'Este chip contém {size}, e um chip antigo {dumpSize}: coloque a garra no chip antigo.',
    readingOldFirst: 'Lendo o chip antigo pela primeira vez\u2026',
    readingOldSecond: 'Lendo o chip antigo pela segunda vez\u2026',
    readingFirst: 'Primeira leitura: {done} de {total}, {rate}, faltam {left}.',
    readingFirstStarting: 'Primeira leitura: {done} de {total}.',
    readingSecond: 'Segunda leitura: {done} de {total}, {rate}, faltam {left}.',
    readingSecondStarting: 'Segunda leitura: {done} de {total}.',
    writing: 'Gravação: {done} de {total}, {rate}, faltam {left}.',
    writingStarting: 'Gravação: {done} de {total}.',
    verifying: 'Releitura: {done} de {total}, {rate}, faltam {left}.',
    verifyingStarting: 'Releitura: {done} de {total}.',
    readsDiffer: {
      one: 'As duas leituras do chip antigo diferem em {count}\u00a0byte: a garra está frouxa. As duas leituras ' +
        'ainda podem ser salvas abaixo; recoloque a garra e leia o chip antigo de novo.',
      many: 'As duas leituras do chip antigo diferem em {count} de bytes: a garra está frouxa. As duas leituras ' +
        'ainda podem ser salvas abaixo; recoloque a garra e leia o chip antigo de novo.',
      other: 'As duas leituras do chip antigo diferem em {count}\u00a0bytes: a garra está frouxa. As duas leituras ' +
        'ainda podem ser salvas abaixo; recoloque a garra e leia o chip antigo de novo.',
    },
    readsAgree: 'As duas leituras do chip antigo coincidem; a primeira é ampliada.',
    readsAgreeNoImage: 'As duas leituras coincidem, mas nenhuma imagem foi gerada delas: o motivo está abaixo.',
    swapNow: 'Desligue a alimentação e depois coloque a garra no chip de 16\u00a0MiB.',
    thenWrite: 'Depois aperte “Gravar o chip novo”; com um CH341A, reconecte-o na USB antes.',
    noImageToWrite: 'Ainda não há imagem para gravar: leia antes o chip antigo, ou amplie um dump abaixo.',
    notSwapped: 'Este chip tem o mesmo ID e os mesmos primeiros bytes que o chip antigo lido há pouco: provavelmente ' +
      'não foi trocado, e gravá-lo destruiria o único original. Desligue a alimentação e coloque a garra ' +
      'no chip novo.',
    newChipOtherSize: 'Este chip contém {size}, e a imagem {referenceSize}: ele não é gravado. Coloque a garra no chip de ' +
      '16\u00a0MiB.',
    protectionLocked: 'A proteção de blocos do chip está ativa (status {value}) e não pode ser desativada: provavelmente a ' +
      'placa segura o pino /WP dele em nível baixo. Nada foi gravado. Levante esse pino da placa, ' +
      'conecte-o ao 3,3\u00a0V, ou grave o chip fora da placa, depois grave-o de novo.',
    protectionCleared: 'A proteção de blocos do chip novo estava ativa (status {value}): ela é desativada para gravar e ' +
      'continua desativada, pois os mesmos bits protegeriam outra faixa num chip de outro tamanho.',
    writingNew: 'Gravando o chip novo\u2026',
    verifyingNew: 'Relendo o chip novo para compará-lo com a imagem\u2026',
    writtenAndVerified: 'Pronto: o chip novo contém a imagem, todos os {size} relidos são iguais. Desligue a alimentação e ' +
      'tire a garra: o aparelho pode dar boot pelo chip novo.',
    verifyDiffers: {
      one: 'O chip novo difere da imagem em {count}\u00a0byte, o primeiro em {offset} (veja abaixo): grave-o de novo ' +
        'e, se diferir de novo, recoloque a garra.',
      many: 'O chip novo difere da imagem em {count} de bytes, o primeiro em {offset} (veja abaixo): grave-o de ' +
        'novo e, se diferir de novo, recoloque a garra.',
      other: 'O chip novo difere da imagem em {count}\u00a0bytes, o primeiro em {offset} (veja abaixo): grave-o de ' +
        'novo e, se diferir de novo, recoloque a garra.',
    },
    writeCancelled: 'Cancelado: o chip novo está gravado só em parte; grave-o de novo.',
    busyWhileWriting: 'O chip ficou ocupado e nunca terminou um apagamento ou uma página: o chip novo está gravado só em ' +
      'parte. Desligue e religue a alimentação, confira a garra e grave-o de novo.',
    busyStatusWrite: 'O chip ficou ocupado depois da mudança da proteção dele; nada mais foi gravado. Desligue e religue ' +
      'a alimentação, confira a garra e grave-o de novo.',
    lostWhileIdentifying: 'O gravador parou de responder, ou foi desconectado, enquanto a página pedia o ID ao chip: nada foi ' +
      'lido nem gravado. Reconecte-o na USB e conecte de novo.',
    lostWhileReadingOld: 'O gravador parou de responder, ou foi desconectado, durante a leitura do chip antigo: o chip antigo ' +
      'não mudou, e cada leitura terminada ainda pode ser salva abaixo. Reconecte-o na USB, conecte de ' +
      'novo e leia o chip antigo outra vez.',
    lostWhileWriting: 'O gravador parou de responder, ou foi desconectado, durante a gravação do chip novo: o chip novo ' +
      'está gravado só em parte; grave-o de novo quando o gravador estiver conectado outra vez. A imagem e ' +
      'as leituras ainda podem ser salvas abaixo.',
    lostWhileVerifying: 'O gravador parou de responder, ou foi desconectado, durante a releitura do chip novo: o chip novo ' +
      'está gravado mas não conferido. Conecte de novo e grave-o outra vez: toda gravação termina com uma ' +
      'releitura.',
    stepsLabel: 'As etapas da troca',
    stepConnect: 'Conectar',
    stepRead: 'Ler o chip antigo duas vezes',
    stepSwap: 'Trocar os chips',
    stepWrite: 'Gravar e conferir o chip novo',
    stepDone: '(feito)',
    programmerGone: 'O gravador foi desconectado.',
    programmerBack: 'O gravador foi reconectado: a próxima etapa o usa.',
    chipFoundNoSize: 'O chip responde com o ID {id}: {chip}.',
    chipUnknownId: 'O chip responde com o ID {id}, que a página não conhece.',
    sizesDisagree: 'O ID dele dá o tamanho de {idSize}, e a tabela SFDP dá {sfdpSize}: a página não sabe qual está certo, e não lê nem grava nada dele. Confira a garra e a marcação do chip.',
    sizeUnknown: 'A página não lê nem grava nada de um chip cujo tamanho ela não sabe.',
    deniedOnLinux: 'O sistema não deixa o navegador usar o CH341A: no Linux é preciso uma regra do udev. Execute `echo \'SUBSYSTEM=="usb", ATTRS{idVendor}=="1a86", ATTRS{idProduct}=="5512", TAG+="uaccess"\' | sudo tee /etc/udev/rules.d/70-ch341a.rules` e depois `sudo udevadm control --reload-rules` num terminal, reconecte o CH341A na USB e conecte de novo.',
    deniedOnWindows: 'O Windows não deixa o navegador usar o CH341A: é preciso o driver WinUSB. Instale-o com o Zadig (Options, List All Devices, o dispositivo `1A86 5512`, WinUSB, Replace Driver), reconecte o CH341A na USB e conecte de novo.',
    denied: 'O sistema não deixa o navegador usar o CH341A: no Linux é preciso uma regra do udev, no Windows o driver WinUSB, como mostra o guia. Depois reconecte o CH341A na USB e conecte de novo.',
    interfaceClaimed: 'Outro programa ou driver está usando o CH341A (o flashrom, o software do fabricante ou outra aba desta página): feche-o, reconecte o CH341A na USB e conecte de novo.',
    portUnavailableOnLinux: 'A porta serial não abre: outro programa a está usando (um terminal, o flashrom ou outra aba), ou esta conta não está no grupo `dialout`. Feche o outro programa, ou execute `sudo usermod -aG dialout "$USER"` e entre de novo na sessão; depois conecte de novo.',
    portUnavailable: 'A porta serial não abre: outro programa a está usando (um terminal, o flashrom ou outra aba). Feche-o e conecte de novo.',
    notSerprog: 'A porta não responde como um gravador serprog: a placa roda outro firmware, ou fica atrás de um conversor UART numa velocidade que a página não tenta. Coloque um firmware serprog na placa e conecte de novo.',
    notSpi: 'Esta placa serprog não consegue acessar um chip SPI: o firmware dela não tem barramento SPI. Coloque nela um firmware serprog com SPI e conecte de novo.',
    boardRefused: 'O gravador recusou um comando da página: o chip pode estar gravado em parte. Conecte de novo e repita a etapa; se ele recusar de novo, o firmware dele não funciona com esta página.',
    writeNotEnabled: 'O chip novo ignora a habilitação de gravação, então não aceita gravação: nada foi gravado. Confira ' +
      'a garra; um chip que continua a ignorá-la está com defeito ou é falso, e é preciso outro.',
    firstBlockDiffers: 'O chip novo não guardou o primeiro bloco gravado: lido de volta, ele difere da imagem, então nada mais foi gravado. Ele está protegido de um jeito que a página não conhece, ou com defeito: tente outro chip.',
    complementCleared: 'O registrador de status 2 do chip novo tinha o CMP ativo ({value}), o que protege o chip inteiro: ' +
      'ele é zerado para gravar, e continua zerado.',
    blockLocksCleared: 'O registrador de status 3 do chip novo tinha o WPS ativo ({value}), o que trava cada bloco: ele é ' +
      'zerado para gravar, e continua zerado.',
    complementLocked: 'A proteção do chip no registrador de status 2 ou 3 não pode ser desativada: a placa provavelmente ' +
      'mantém o pino /WP em nível baixo. Nada foi gravado. Levante esse pino da placa, ou conecte-o ao ' +
      '3,3\u00a0V, ou grave o chip fora da placa, depois grave-o de novo.',
    imageFromChip: 'A imagem a gravar é {image}, feita do chip antigo de ID {id}, lido às {time}.',
    imageFromFile: 'A imagem a gravar é {image}, feita do dump {dump}.',
    imageOfAnotherChip: 'A imagem pronta para gravar, {image}, foi feita antes de a página ler ou conectar outro chip ' +
      'antigo: pode ser de outro aparelho. Leia o chip antigo deste aparelho ou, se a imagem for dele, ' +
      'aperte “Gravar esta imagem mesmo assim”.',
    slowLine: 'A {baud} baud, cada leitura do chip antigo leva cerca de {left}.',
  },
};
