// I testi della pagina in italiano. Struttura e regole: vedi en.cjs.
//
// Glossario:
// - dump: il file che il programmatore ha letto dal vecchio chip da 4 MiB
// - immagine: il file da 16 MiB che la pagina ricava dal dump
// - chip: il chip flash, vecchio (4 MiB) o nuovo (16 MiB)
// - programmatore: il dispositivo che legge e scrive un chip
// - rilettura: il file letto dal nuovo chip dopo averlo programmato
// - dati di calibrazione: i dati propri della radio, negli ultimi 64 KiB del dump
'use strict';
module.exports = {
  code: 'it',
  name: 'Italiano',
  quotes: ['\u00ab', '\u00bb'],
  sameAsEnglish: ['imageEnd'],
  apostrophe: '\u2019',
  address: 'tu',
  glossary: {
    chip: 'chip',
    clip: 'pinza',
    programmer: 'programmatore',
    read: 'leggere, la lettura',
    write: 'scrivere, la scrittura',
    save: 'salvare',
    verify: 'rileggere, la rilettura',
    powerOff: 'togliere l’alimentazione',
    plugIn: 'inserire nella porta USB',
    board: 'scheda',
    pin: 'piedino',
    layout: 'disposizione',
  },
  ruledOut: {
    '[Pp]in(?!\\p{L})': 'il piedino',
    '[Aa]pparecchi': 'il dispositivo',
    '[Oo]ffert[ae]|[Dd]isponibile': 'una lettura o un’immagine si può ancora salvare',
  },
  texts: {
    sentenceGap: ' ',
    language: 'Lingua',
    intro: 'Allarga il dump di un chip flash da 4\u00a0MiB nell’immagine da 16\u00a0MiB per un chip più grande: i primi ' +
      '4\u00a0MiB meno 64\u00a0KiB del dump restano all’inizio, gli ultimi 64\u00a0KiB passano in fondo, e i 12\u00a0MiB in ' +
      'mezzo sono byte a zero. Tutto avviene in questa pagina, che funziona anche offline: il dump non ' +
      'viene caricato da nessuna parte.',
    dumpLabel: 'Dump del chip da 4\u00a0MiB',
    noDumpYet: 'Nessun dump scelto finora.',
    chooseFile: 'Scegli un file',
    dropHint: 'oppure trascina qui il dump, o tocca qui per sceglierlo',
    outputLabel: 'Nome dell’immagine da 16\u00a0MiB (facoltativo)',
    outputHelp: 'Se resta vuoto, è il nome del dump con _128 prima dei suoi ultimi quattro byte: ' +
      'board.bin diventa board_128.bin.',
    widen: 'Allarga',
    pickAnother: 'Scegli un altro file',
    widenFirstPart: 'Allarga i primi 4\u00a0MiB',
    widenAnyway: 'Allarga comunque',
    resultHeading: 'L’immagine da 16\u00a0MiB',
    save: 'Salva {name}',
    imageEnd: '0x1000000 (16\u00a0MiB)',
    legendHead: '`0x000000`\u2013`0x3EFFFF`: i primi 4032\u00a0KiB di {dump}, così come sono',
    legendGap: '`0x3F0000`\u2013`0xFEFFFF`: 12\u00a0MiB di byte a zero',
    legendTail: '`0xFF0000`\u2013`0xFFFFFF`: gli ultimi 64\u00a0KiB di {dump} (i suoi `0x3F0000`\u2013`0x3FFFFF`)',
    legendTailOfLonger: '`0xFF0000`\u2013`0xFFFFFF`: gli ultimi 64\u00a0KiB dei primi 4\u00a0MiB di {dump} ' +
      '(i suoi `0x3F0000`\u2013`0x3FFFFF`)',
    checksumOf: 'SHA-256 di {name}',
    computing: 'calcolo in corso\u2026',
    notComputed: '(non calcolato per un file di {size})',
    notReadAgain: '(non è stato possibile rileggere il file)',
    readBackHelp: 'Dopo aver programmato il nuovo chip, rileggilo (per esempio con `flashrom -p <programmatore> -r ' +
      'readback.bin`) e scegli la rilettura qui sotto, in «Rilettura del nuovo chip»: la pagina la ' +
      'confronta con l’immagine. Altrove, `sha256sum readback.bin` su Linux (`shasum -a 256 readback.bin` ' +
      'su macOS), o `Get-FileHash readback.bin` in PowerShell, deve stampare lo SHA-256 dell’immagine ' +
      'indicato sopra.',
    compareHeading: 'Confronta le letture',
    compareIntro: 'Leggi il vecchio chip due volte e confronta le due letture prima di allargarne una: una pinza ' +
      'allentata dà letture che differiscono. Dopo aver programmato il nuovo chip, confronta la sua ' +
      'rilettura con l’immagine. Non viene caricato nulla.',
    secondReadLabel: 'Altra lettura del vecchio chip',
    secondReadWaiting: 'Confrontata con il dump non appena sono scelti entrambi.',
    readBackLabel: 'Rilettura del nuovo chip',
    readBackWaiting: 'Confrontata con l’immagine non appena ci sono entrambe.',
    footer: 'romstretcher {version}, licenza MIT.',

    picked: 'Scelto: {name}, {size}.',
    othersIgnored: {
      one: 'L’altro file trascinato insieme è stato ignorato: trascina un dump alla volta.',
      many: 'Gli altri {count} file trascinati insieme sono stati ignorati: trascina un dump alla volta.',
      other: 'Gli altri {count} file trascinati insieme sono stati ignorati: trascina un dump alla volta.',
    },
    droppedFolder: 'Trascinata: la cartella {name}.',
    folderRefused: '{name} è una cartella, e una cartella non è un dump.',
    folderAdvice: 'Trascina il file del dump stesso, oppure sceglilo.',
    noDump: 'Prima scegli un dump, o trascinane uno sulla pagina.',
    widening: 'Allargamento di {name}\u2026',
    ready: '{image} è pronta: l’immagine da 16\u00a0MiB ({size}) di {dump}.',
    toolEnded: 'romstretcher è terminato con lo stato {status}.',

    cutSplitsALetter: {
      one: 'Al nome {name} non si può togliere {count}\u00a0byte dalla fine senza spezzare un carattere. Indica ' +
        'sopra il nome dell’immagine e allarga di nuovo.',
      many: 'Al nome {name} non si possono togliere {count} di byte dalla fine senza spezzare un carattere. ' +
        'Indica sopra il nome dell’immagine e allarga di nuovo.',
      other: 'Al nome {name} non si possono togliere {count}\u00a0byte dalla fine senza spezzare un carattere. Indica ' +
        'sopra il nome dell’immagine e allarga di nuovo.',
    },
    nameIsTheDumps: 'Il nome dell’immagine {name} è il nome del dump stesso: l’immagine ne vuole uno suo.',
    nameTooLong: 'Il nome dell’immagine {name} è lungo {size}, e i browser salvano un file con un nome di {most}\u00a0byte ' +
      'al massimo.',
    nameHoldsSlash: 'Il nome dell’immagine {name} contiene una «/», e un download non va in nessuna cartella.',
    nameHasEdgeSpaces: 'Il nome dell’immagine {name} inizia o finisce con uno spazio, che i browser tolgono.',
    nameBeginsWithDot: 'Il nome dell’immagine {name} inizia con un punto, che i browser tolgono.',
    nameEndsWithDot: 'Il nome dell’immagine {name} finisce con un punto, che i browser tolgono.',
    nameHoldsControl: 'Il nome dell’immagine {name} contiene il carattere di controllo {code}, che i browser sostituiscono.',
    nameHoldsLetter: 'Il nome dell’immagine {name} contiene {letter}, che i browser sostituiscono.',
    giveAnotherName: 'Indica sopra un altro nome.',
    derivedNameAdvice: 'È ricavato dal nome del dump: indica sopra un altro nome e allarga di nuovo.',
    shortDump: '{name} è lungo {size}; il dump di un chip da 4\u00a0MiB è di {dumpSize}. Rileggi il chip, ' +
      'con il programmatore impostato sul chip giusto, e allarga quel dump.',
    nameTooShort: {
      one: 'Un nome di meno di {count}\u00a0byte non dà alcun nome d’immagine: scrivi il nome dell’immagine nel ' +
        'campo «Nome dell’immagine da 16\u00a0MiB» e allarga di nuovo.',
      many: 'Un nome di meno di {count} di byte non dà alcun nome d’immagine: scrivi il nome dell’immagine nel ' +
        'campo «Nome dell’immagine da 16\u00a0MiB» e allarga di nuovo.',
      other: 'Un nome di meno di {count}\u00a0byte non dà alcun nome d’immagine: scrivi il nome dell’immagine nel ' +
        'campo «Nome dell’immagine da 16\u00a0MiB» e allarga di nuovo.',
    },

    notADump: '{name} non è il dump di un chip da 4\u00a0MiB.',
    sixteenMiB: '{name} è lungo {size}, cioè 16\u00a0MiB: molto probabilmente un’immagine già allargata. Allargata di ' +
      'nuovo, ne resterebbero solo i primi 4\u00a0MiB, e gli ultimi 64\u00a0KiB, dove una scheda tiene i propri ' +
      'dati, andrebbero persi. Scegli invece il dump del chip da 4\u00a0MiB.',
    longer: '{name} è lungo {size}; il dump di un chip da 4\u00a0MiB è di {dumpSize}. Verrebbero allargati solo i ' +
      'suoi primi 4\u00a0MiB, come da riga di comando, e la fine dell’immagine conterrebbe i suoi byte ' +
      '0x3F0000\u20130x3FFFFF, non la sua vera fine. Allargalo solo se i suoi primi 4\u00a0MiB sono il dump del chip.',
    unreadable: 'Non è stato possibile leggere {name}.',
    unreadableAdvice: 'Il file è stato negato al browser: forse è aperto nel software del ' +
      'programmatore, o su un disco che non c\u2019è più. Chiudi ciò che lo trattiene, o copialo ' +
      'altrove, e sceglilo di nuovo.',

    failedRead: '{name} sembra una lettura non riuscita.',
    allBytesFF: 'Ogni byte di {name} vale {value}: il chip non ha risposto affatto, molto probabilmente ' +
      'perché la pinza non tocca tutti i piedini o il chip non era alimentato. Controlla la pinza e i ' +
      'suoi contatti, poi rileggi il chip e confronta le due letture qui sotto.',
    allBytes00: 'Ogni byte di {name} vale {value}: una linea dati del chip era tenuta bassa, molto ' +
      'probabilmente dalla pinza o dalla scheda attorno al chip. Controlla la pinza e i suoi contatti, ' +
      'poi rileggi il chip e confronta le due letture qui sotto.',
    allBytesSame: 'Ogni byte di {name} vale {value}: nessun chip contiene questo, la lettura non è ' +
      'riuscita. Controlla la pinza e i suoi contatti, poi rileggi il chip e confronta le due letture ' +
      'qui sotto.',
    repeats: '{name} si ripete ogni {mebibytes}\u00a0MiB: un chip da {mebibytes}\u00a0MiB letto come uno ' +
      'da 4\u00a0MiB risponde di nuovo dal suo inizio. Controlla la sigla del chip e la sua dimensione: ' +
      'questa disposizione è per un chip da 4\u00a0MiB. Se il chip è da 4\u00a0MiB, imposta il ' +
      'programmatore su di esso e rileggilo.',
    emptyTail: 'Gli ultimi 64\u00a0KiB di {name} (0x3F0000\u20130x3FFFFF) sono tutti {value}. Quel blocco è ' +
      'quello che passa in fondo al nuovo chip, e sui router a cui è destinata questa disposizione ' +
      'contiene i dati di calibrazione della radio: senza, il nuovo chip si avvia con la radio che ' +
      'non funziona. Rileggi il chip e confronta le due letture qui sotto; se coincidono, tieni il ' +
      'vecchio chip, i cui dati non sono in questo dump.',

    awaitingDump: '{name} è scelto; verrà confrontato con il dump non appena ce ne sarà uno.',
    awaitingImage: '{name} è scelto; verrà confrontato con l’immagine non appena ce ne sarà una.',
    otherSize: '{name} è lungo {size}, e {reference} {referenceSize}: una lettura di altra dimensione, ' +
      'non confrontata.',
    secondReadOtherSize: 'Imposta il programmatore sullo stesso chip per entrambe le letture.',
    readBackOtherSize: "Una rilettura di altra dimensione vuol dire che il programmatore non ha letto " +
      "tutto il nuovo chip: impostalo sul chip da 16\u00a0MiB e rileggilo.",
    comparing: 'Confronto di {name} con {reference}\u2026',
    compareUnreadable: 'Non è stato possibile leggere {name}: sceglilo di nuovo.',
    identical: '{name} e {reference} sono identici: tutti i {size} sono uguali.',
    readBackIdentical: 'Il nuovo chip contiene l’immagine.',
    pageFailed: 'Qualcosa non ha funzionato nella pagina stessa, non nel dump. Ricarica la pagina e allarga ' +
      'di nuovo il dump; se non funziona neanche così, segnala per favore la riga qui sotto.',
    changed: '{name} è stato modificato sul disco, oppure spostato, rinominato o eliminato, dopo essere ' +
      'stato scelto.',
    changedAdvice: 'Sceglilo di nuovo dove si trova adesso, così la pagina legge quello che c’è ora.',
    tooLongToCompare: '{name} non viene confrontato: il dump {reference} è lungo {size}, troppo per essere ' +
      'letto per intero nella pagina. Confronta i due file con `cmp` su Linux e macOS, o con `fc ' +
      '/b` su Windows.',
    readBackIsFourMiB: 'Una rilettura di 4\u00a0MiB è molto probabilmente il dump del vecchio chip, o una ' +
      'lettura fatta con il programmatore ancora impostato sul vecchio chip: impostalo sul chip da ' +
      '16\u00a0MiB e rileggi il nuovo chip.',
    secondReadIsTheDump: '{name} è il dump stesso, scelto una seconda volta: non è una seconda lettura del chip. Rileggi il vecchio chip in un file nuovo e scegli quello qui.',
    secondReadIdentical: 'Le due letture del vecchio chip coincidono: allarga il dump.',
    secondReadNotFourMiB: 'Coincidono, ma sono lunghe {size}, e il dump di un chip da 4\u00a0MiB è di {dumpSize}: nessuna delle due è una lettura completa del vecchio chip. Imposta il programmatore sul vecchio chip e rileggilo.',
    secondReadStillNoAnswer: 'Entrambe le letture sono fallite allo stesso modo: ogni byte vale {value}, ' +
      'quindi il chip continua a non rispondere. Controlla la pinza e i suoi contatti, ' +
      'l’alimentazione del chip e la sua dimensione, poi rileggilo; non allargare nessuna delle ' +
      'due letture.',
    secondReadStillHeldLow: 'Entrambe le letture sono fallite allo stesso modo: ogni byte vale {value}, ' +
      'quindi una linea dati del chip è ancora tenuta bassa. Controlla la pinza e i suoi contatti, ' +
      'poi rileggi il chip; non allargare nessuna delle due letture.',
    secondReadBothRepeat: 'Entrambe le letture si ripetono ogni {mebibytes}\u00a0MiB: molto probabilmente il ' +
      'chip è da {mebibytes}\u00a0MiB, oppure il programmatore è impostato su un altro chip. ' +
      'Controlla la sigla sul chip, imposta il programmatore su di esso e rileggilo: questa ' +
      'disposizione è per un chip da 4\u00a0MiB.',
    secondReadBothEmptyTail: 'In entrambe le letture ogni byte degli ultimi 64\u00a0KiB vale {value}, ' +
      'proprio dove stanno i dati di calibrazione della radio: i dati del vecchio chip non sono in ' +
      'questo dump. Tieni il vecchio chip; un nuovo chip ricavato da questo dump si avvierebbe con ' +
      'la radio che non funziona.',
    differs: {
      one: '{name} differisce da {reference} per {count}\u00a0byte.',
      many: '{name} differisce da {reference} per {count} di byte.',
      other: '{name} differisce da {reference} per {count}\u00a0byte.',
    },
    firstInHead: 'Il primo byte diverso è a {offset}, nella parte iniziale mantenuta (0x000000–0x3EFFFF).',
    firstInDumpTail: 'Il primo byte diverso è a {offset}, negli ultimi 64\u00a0KiB, che passano in fondo ' +
      '(0x3F0000–0x3FFFFF).',
    firstPastDump: 'Il primo byte diverso è a {offset}, oltre i primi 4\u00a0MiB, in una parte che non viene allargata.',
    firstInGap: 'Il primo byte diverso è a {offset}, nell’intervallo di zeri (0x3F0000–0xFEFFFF).',
    firstInImageTail: 'Il primo byte diverso è a {offset}, negli ultimi 64\u00a0KiB spostati ' +
      '(0xFF0000–0xFFFFFF).',
    firstPastImage: 'Il primo byte diverso è a {offset}, oltre i primi 16\u00a0MiB.',
    secondReadDiffers: 'Il vecchio chip dà letture diverse da una volta all’altra: controlla la pinza e i ' +
      'suoi contatti, rileggi il chip e allarga solo un dump su cui due letture concordano.',
    readBackDiffers: 'Riprogramma il nuovo chip con l’immagine e rileggilo.',
    programmerHeading: 'Leggere e scrivere i chip da questa pagina',
    programmerIntro: 'Con un CH341A o un programmatore serprog collegato, la pagina legge due volte il ' +
      'vecchio chip, allarga la lettura, poi scrive il nuovo chip e lo rilegge, senza nulla da installare.',
    fileRouteHeading: 'Oppure allargare un dump letto altrove',
    connectCh341a: 'Collega un CH341A',
    connectSerprog: 'Collega un programmatore serprog',
    readOld: 'Leggi due volte il vecchio chip',
    writeNew: 'Scrivi il nuovo chip',
    writeAnyway: 'Scrivi comunque questa immagine',
    cancelWrite: 'Annulla',
    programmerNeedsChromium: 'Questo browser non raggiunge un programmatore: apri questa pagina con Chrome o Edge, da un file, da ' +
      'localhost o via https, oppure leggi i chip altrove e allarga il dump qui sotto.',
    programmerLacksWebUsb: 'Questo browser raggiunge un programmatore serprog ma non un CH341A: per un CH341A, apri questa ' +
      'pagina con Chrome o Edge.',
    programmerLacksWebSerial: 'Questo browser raggiunge un CH341A ma non un programmatore serprog: per una scheda serprog, apri ' +
      'questa pagina con Chrome o Edge.',
    programmerNeedsSecureContext: 'Via http semplice da un’altra macchina, il browser nega il programmatore a questa pagina: aprila da ' +
      'un file, da localhost o via https, con Chrome o Edge, oppure leggi i chip altrove e allarga il dump ' +
      'qui sotto.',
    noProgrammerChosen: 'Non è stato scelto alcun programmatore.',
    connected: 'Il programmatore è collegato.',
    connectAgain: 'Il programmatore non è collegato: inseriscilo nella porta USB, premi qui sopra «Collega un CH341A» ' +
      'o «Collega un programmatore serprog», poi di nuovo il pulsante di questo passo.',
    noChipAnswers: 'Il chip risponde con l’ID {id}, che nessun chip ha: la pinza non è su alcun chip, non tocca tutti i ' +
      'piedini, oppure il chip non è alimentato. Controlla la pinza (il suo filo rosso sul piedino 1) e ' +
      'premi di nuovo Collega.',
    chipDataLow: 'Il chip risponde con l’ID {id}: la sua linea dati è tenuta bassa, di solito da una pinza che non fa ' +
      'contatto o dalla scheda attorno al chip. Controlla la pinza e premi di nuovo Collega.',
    chipFound: 'Il chip risponde con l\u2019ID {id}: {chip}, {size}.',
    chipUnknown: 'Il chip risponde con l\u2019ID {id}, che la pagina non conosce; contiene {size}.',
    chipUnknownSize: 'Il chip risponde con l\u2019ID {id}, che la pagina non conosce, e non dice la sua capacità.',
    chipShared: 'Più componenti rispondono con questo ID, e la pagina non può dire quale sia; non le serve, perché ' +
      'li tratta tutti allo stesso modo. La sigla sul chip indica il componente esatto, che un datasheet o ' +
      'un altro strumento richiede.',
    lowVoltageOnCh341a: 'È un chip da 1,8\u00a0V, e un CH341A pilota le sue linee a 3,3\u00a0V o 5\u00a0V, cosa che può danneggiarlo: non è ' +
      'stato letto nulla. Metti un adattatore da 1,8\u00a0V tra il CH341A e la pinza, poi premi di nuovo ' +
      'Collega.',
    lowVoltage: 'È un chip da 1,8\u00a0V: prosegui solo se il programmatore lo alimenta a 1,8\u00a0V.',
    notTheOldSize: 'Questo chip contiene {size}, e un vecchio chip {dumpSize}: metti la pinza sul vecchio chip.',
    readingOldFirst: 'Prima lettura del vecchio chip\u2026',
    readingOldSecond: 'Seconda lettura del vecchio chip\u2026',
    readingFirst: 'Prima lettura: {done} su {total}, {rate}, mancano {left}.',
    readingFirstStarting: 'Prima lettura: {done} su {total}.',
    readingSecond: 'Seconda lettura: {done} su {total}, {rate}, mancano {left}.',
    readingSecondStarting: 'Seconda lettura: {done} su {total}.',
    writing: 'Scrittura: {done} su {total}, {rate}, mancano {left}.',
    writingStarting: 'Scrittura: {done} su {total}.',
    verifying: 'Rilettura: {done} su {total}, {rate}, mancano {left}.',
    verifyingStarting: 'Rilettura: {done} su {total}.',
    readsDiffer: {
      one: 'Le due letture del vecchio chip differiscono per {count}\u00a0byte: la pinza è allentata. Entrambe le ' +
        'letture si possono ancora salvare qui sotto; rimetti la pinza e leggi di nuovo il vecchio chip.',
      many: 'Le due letture del vecchio chip differiscono per {count} di byte: la pinza è allentata. Entrambe le ' +
        'letture si possono ancora salvare qui sotto; rimetti la pinza e leggi di nuovo il vecchio chip.',
      other: 'Le due letture del vecchio chip differiscono per {count}\u00a0byte: la pinza è allentata. Entrambe le ' +
        'letture si possono ancora salvare qui sotto; rimetti la pinza e leggi di nuovo il vecchio chip.',
    },
    readsAgree: 'Le due letture del vecchio chip coincidono; la prima viene allargata.',
    readsAgreeNoImage: 'Le due letture coincidono, ma non ne è stata fatta alcuna immagine: il motivo è qui ' +
      'sotto.',
    swapNow: 'Togli l’alimentazione, poi metti la pinza sul chip da 16\u00a0MiB.',
    thenWrite: 'Poi premi «Scrivi il nuovo chip»; con un CH341A, prima ricollegalo alla porta USB.',
    noImageToWrite: 'Non c’è ancora un’immagine da scrivere: leggi prima il vecchio chip, oppure allarga un dump qui ' +
      'sotto.',
    notSwapped: 'Questo chip ha lo stesso ID e gli stessi primi byte del vecchio chip letto poco fa: probabilmente ' +
      'non è stato sostituito, e scriverlo distruggerebbe l’unico originale. Togli l’alimentazione e metti ' +
      'la pinza sul nuovo chip.',
    newChipOtherSize: 'Questo chip contiene {size}, e l’immagine {referenceSize}: non viene scritto. Metti la pinza sul ' +
      'chip da 16\u00a0MiB.',
    protectionLocked: 'La protezione dei blocchi del chip è attiva (stato {value}) e non si può togliere: probabilmente la ' +
      'scheda tiene basso il suo piedino /WP. Non è stato scritto nulla. Solleva quel piedino dalla ' +
      'scheda, collegalo a 3,3\u00a0V, oppure scrivi il chip fuori dalla scheda, poi scrivilo di nuovo.',
    protectionCleared: 'La protezione dei blocchi del nuovo chip era attiva (stato {value}): viene tolta per ' +
      'scrivere e resta tolta, perché gli stessi bit proteggerebbero un\u2019altra zona su un chip di altra capacità.',
    writingNew: 'Scrittura del nuovo chip\u2026',
    verifyingNew: 'Rilettura del nuovo chip, per confrontarlo con l\u2019immagine\u2026',
    writtenAndVerified: 'Fatto: il nuovo chip contiene l’immagine, tutti i {size} riletti sono uguali. Togli l’alimentazione ' +
      'e stacca la pinza: il dispositivo può avviarsi dal nuovo chip.',
    verifyDiffers: {
      one: 'Il nuovo chip differisce dall’immagine per {count}\u00a0byte, il primo a {offset} (vedi sotto): scrivilo ' +
        'di nuovo e, se differisce ancora, rimetti la pinza.',
      many: 'Il nuovo chip differisce dall’immagine per {count} di byte, il primo a {offset} (vedi sotto): ' +
        'scrivilo di nuovo e, se differisce ancora, rimetti la pinza.',
      other: 'Il nuovo chip differisce dall’immagine per {count}\u00a0byte, il primo a {offset} (vedi sotto): scrivilo ' +
        'di nuovo e, se differisce ancora, rimetti la pinza.',
    },
    writeCancelled: 'Annullato: il nuovo chip è scritto solo in parte; scrivilo di nuovo.',
    busyWhileWriting: 'Il chip è rimasto occupato e non ha mai finito una cancellazione o una pagina: il nuovo chip è ' +
      'scritto solo in parte. Togli e ridai l’alimentazione, controlla la pinza e scrivilo di nuovo.',
    busyStatusWrite: 'Il chip è rimasto occupato dopo il cambio della sua protezione; nient’altro è stato scritto. Togli ' +
      'e ridai l’alimentazione, controlla la pinza e scrivilo di nuovo.',
    lostWhileIdentifying: 'Il programmatore ha smesso di rispondere, o è stato scollegato, mentre la pagina chiedeva al chip ' +
      'il suo ID: non è stato letto né scritto nulla. Reinseriscilo nella porta USB e premi di nuovo ' +
      'Collega.',
    lostWhileReadingOld: 'Il programmatore ha smesso di rispondere, o è stato scollegato, durante la lettura del vecchio ' +
      'chip: il vecchio chip è invariato, e ogni lettura finita si può ancora salvare qui sotto. ' +
      'Reinseriscilo nella porta USB, premi di nuovo Collega e rileggi il vecchio chip.',
    lostWhileWriting: 'Il programmatore ha smesso di rispondere, o è stato scollegato, durante la scrittura del nuovo ' +
      'chip: il nuovo chip è scritto solo in parte; scrivilo di nuovo quando il programmatore sarà di ' +
      'nuovo collegato. L’immagine e le letture si possono ancora salvare qui sotto.',
    lostWhileVerifying: 'Il programmatore ha smesso di rispondere, o è stato scollegato, durante la rilettura del nuovo ' +
      'chip: il nuovo chip è scritto ma non verificato. Premi di nuovo Collega e scrivilo ancora: ogni ' +
      'scrittura finisce con una rilettura.',
    stepsLabel: 'I passi della sostituzione',
    stepConnect: 'Collega',
    stepRead: 'Leggi due volte il vecchio chip',
    stepSwap: 'Scambia i chip',
    stepWrite: 'Scrivi e verifica il nuovo chip',
    stepDone: '(fatto)',
    programmerGone: 'Il programmatore è stato scollegato.',
    programmerBack: 'Il programmatore è di nuovo inserito: il prossimo passo lo usa.',
    chipFoundNoSize: 'Il chip risponde con l\u2019ID {id}: {chip}.',
    chipUnknownId: 'Il chip risponde con l\u2019ID {id}, che la pagina non conosce.',
    sizesDisagree: 'Il suo ID ne dà la dimensione come {idSize}, e la sua tabella SFDP come {sfdpSize}: la pagina non può sapere quale sia giusta, e non ne legge né ne scrive nulla. Controlla la pinza e la sigla sul chip.',
    sizeUnknown: 'La pagina non legge né scrive nulla di un chip di cui non conosce la dimensione.',
    deniedOnLinux: 'Il sistema nega il CH341A al browser: su Linux serve una regola udev. Esegui `echo ' +
      '\'SUBSYSTEM=="usb", ATTRS{idVendor}=="1a86", ATTRS{idProduct}=="5512", TAG+="uaccess"\' | sudo tee ' +
      '/etc/udev/rules.d/70-ch341a.rules` e poi `sudo udevadm control --reload-rules` in un terminale, ' +
      'reinserisci il CH341A e premi di nuovo Collega.',
    deniedOnWindows: 'Windows nega il CH341A al browser: serve il driver WinUSB. Installalo con Zadig (Options, List All ' +
      'Devices, il dispositivo `1A86 5512`, WinUSB, Replace Driver), reinserisci il CH341A e premi di ' +
      'nuovo Collega.',
    denied: 'Il sistema nega il CH341A al browser: su Linux serve una regola udev, su Windows il driver WinUSB, ' +
      'come mostra la guida. Poi reinserisci il CH341A e premi di nuovo Collega.',
    interfaceClaimed: 'Un altro programma o un driver occupa il CH341A (flashrom, il software del produttore o un’altra ' +
      'scheda del browser con questa pagina): chiudilo, reinserisci il CH341A e premi di nuovo Collega.',
    portUnavailableOnLinux: 'La porta seriale non si apre: un altro programma la occupa (un terminale, flashrom o un’altra ' +
      'scheda del browser), oppure questo account non è nel gruppo `dialout`. Chiudi l’altro programma, ' +
      'oppure esegui `sudo usermod -aG dialout "$USER"` e accedi di nuovo; poi premi di nuovo Collega.',
    portUnavailable: 'La porta seriale non si apre: un altro programma la occupa (un terminale, flashrom o un’altra ' +
      'scheda del browser). Chiudilo, poi premi di nuovo Collega.',
    notSerprog: 'La porta non risponde come un programmatore serprog: la scheda ha un altro firmware, oppure lavora ' +
      'dietro un adattatore UART a una velocità che la pagina non prova. Carica un firmware serprog sulla ' +
      'scheda, poi premi di nuovo Collega.',
    notSpi: 'Questa scheda serprog non sa pilotare un chip SPI: il suo firmware non ha un bus SPI. Carica un ' +
      'firmware serprog con SPI, poi premi di nuovo Collega.',
    boardRefused: 'Il programmatore ha rifiutato un comando della pagina: il chip potrebbe essere scritto in parte. ' +
      'Premi di nuovo Collega e ripeti il passo; se rifiuta ancora, il suo firmware non funziona con ' +
      'questa pagina.',
    writeNotEnabled: 'Il nuovo chip ignora l\u2019abilitazione alla scrittura, quindi non accetta scritture: non è stato scritto nulla. Controlla la pinza; un chip che continua a ignorarla è guasto o contraffatto, e ne serve un altro.',
    firstBlockDiffers: 'Il nuovo chip non ha tenuto il primo blocco scritto: riletto, differisce dall\u2019immagine, quindi non è stato scritto altro. È protetto in un modo che la pagina non conosce, oppure è guasto: prova un altro chip.',
    complementCleared: 'Il registro di stato 2 del nuovo chip aveva CMP attivo ({value}), che protegge tutto il chip: viene azzerato per scrivere, e resta azzerato.',
    blockLocksCleared: 'Il registro di stato 3 del nuovo chip aveva WPS attivo ({value}), che blocca ogni blocco: viene azzerato per scrivere, e resta azzerato.',
    complementLocked: 'La protezione del chip nel registro di stato 2 o 3 non si può disattivare: probabilmente la scheda ' +
      'tiene basso il suo piedino /WP. Non è stato scritto nulla. Solleva quel piedino dalla scheda, o ' +
      'collegalo a 3,3\u00a0V, o scrivi il chip fuori dalla scheda, poi scrivilo di nuovo.',
    imageFromChip: 'L\u2019immagine da scrivere è {image}, ricavata dal vecchio chip con ID {id}, letto alle {time}.',
    imageFromFile: 'L\u2019immagine da scrivere è {image}, ricavata dal dump {dump}.',
    imageOfAnotherChip: 'L’immagine pronta da scrivere, {image}, è stata fatta prima che la pagina leggesse o collegasse un ' +
      'altro vecchio chip: può essere di un altro dispositivo. Leggi il vecchio chip di questo dispositivo ' +
      'oppure, se l’immagine è la sua, premi «Scrivi comunque questa immagine».',
    slowLine: 'A {baud} baud, ogni lettura del vecchio chip richiede circa {left}.',
  },
};
