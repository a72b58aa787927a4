// Los textos de la página en español. Estructura y reglas: véase en.cjs.
//
// Glosario:
// - volcado: el archivo que el programador leyó del chip viejo de 4 MiB
// - imagen: el archivo de 16 MiB que la página hace a partir del volcado
// - chip: el chip flash, viejo (4 MiB) o nuevo (16 MiB)
// - programador: el aparato que lee y escribe un chip
// - relectura: el archivo leído del chip nuevo después de programarlo
// - datos de calibración: los datos propios de la radio, en los últimos 64 KiB del volcado
'use strict';
module.exports = {
  code: 'es',
  name: 'Español',
  quotes: ['\u00ab', '\u00bb'],
  sameAsEnglish: ['imageEnd'],
  apostrophe: '\u2019',
  address: 'usted',
  glossary: {
    chip: 'chip',
    clip: 'pinza',
    programmer: 'programador',
    read: 'leer, la lectura',
    write: 'escribir, la escritura',
    save: 'guardar',
    verify: 'releer, la relectura',
    powerOff: 'cortar la alimentación',
    plugIn: 'enchufar al USB',
    board: 'placa',
    pin: 'pin',
    layout: 'distribución',
  },
  ruledOut: {
    '[Pp]ata': 'el pin',
    '[Mm]arca(?!\\p{L})': 'la serigrafía del chip',
    '[Dd]isposición': 'la distribución',
    '[Oo]frec\\p{L}*|[Dd]isponible': 'una lectura o una imagen se puede guardar todavía',
  },
  texts: {
    sentenceGap: ' ',
    language: 'Idioma',
    intro: 'Amplía el volcado de un chip flash de 4\u00a0MiB a la imagen de 16\u00a0MiB para un chip ' +
      'más grande: los primeros 4\u00a0MiB menos 64\u00a0KiB del volcado se quedan al principio, sus ' +
      'últimos 64\u00a0KiB pasan al final del todo, y los 12\u00a0MiB de en medio son bytes a cero. Todo ' +
      'ocurre en esta página, que funciona sin conexión: el volcado no se sube a ninguna parte.',
    dumpLabel: 'Volcado del chip de 4\u00a0MiB',
    noDumpYet: 'Todavía no se ha elegido ningún volcado.',
    chooseFile: 'Elegir un archivo',
    dropHint: 'o suelte aquí el volcado, o toque aquí para elegirlo',
    outputLabel: 'Nombre de la imagen de 16\u00a0MiB (opcional)',
    outputHelp: 'Si se deja vacío, es el nombre del volcado con _128 antes de sus últimos cuatro ' +
      'bytes: board.bin da board_128.bin.',
    widen: 'Ampliar',
    pickAnother: 'Elegir otro archivo',
    widenFirstPart: 'Ampliar sus primeros 4\u00a0MiB',
    widenAnyway: 'Ampliarlo de todos modos',
    resultHeading: 'La imagen de 16\u00a0MiB',
    save: 'Guardar {name}',
    imageEnd: '0x1000000 (16\u00a0MiB)',
    legendHead: '`0x000000`\u2013`0x3EFFFF`: los primeros 4032\u00a0KiB de {dump}, tal cual',
    legendGap: '`0x3F0000`\u2013`0xFEFFFF`: 12\u00a0MiB de bytes a cero',
    legendTail: '`0xFF0000`\u2013`0xFFFFFF`: los últimos 64\u00a0KiB de {dump} (sus `0x3F0000`\u2013`0x3FFFFF`)',
    legendTailOfLonger: '`0xFF0000`\u2013`0xFFFFFF`: los últimos 64\u00a0KiB de los primeros 4\u00a0MiB ' +
      'de {dump} (sus `0x3F0000`\u2013`0x3FFFFF`)',
    checksumOf: 'SHA-256 de {name}',
    computing: 'calculando\u2026',
    notComputed: '(no se calcula para un archivo de {size})',
    notReadAgain: '(no se pudo volver a leer el archivo)',
    readBackHelp: 'Después de programar el chip nuevo, vuelva a leerlo (por ejemplo con ' +
      '`flashrom -p <programador> -r readback.bin`) y elija la relectura más abajo, en «Relectura del ' +
      'chip nuevo»: la página la compara con la imagen. En otro lugar, `sha256sum readback.bin` en ' +
      'Linux (`shasum -a 256 readback.bin` en macOS), o `Get-FileHash readback.bin` en PowerShell, ' +
      'debe mostrar el SHA-256 de la imagen que aparece arriba.',
    compareHeading: 'Comparar lecturas',
    compareIntro: 'Lea el chip viejo dos veces y compare las dos lecturas antes de ampliar una: una ' +
      'pinza floja da lecturas que difieren. Después de programar el chip nuevo, compare su relectura ' +
      'con la imagen. No se sube nada.',
    secondReadLabel: 'Otra lectura del chip viejo',
    secondReadWaiting: 'Se compara con el volcado en cuanto estén elegidos los dos.',
    readBackLabel: 'Relectura del chip nuevo',
    readBackWaiting: 'Se compara con la imagen en cuanto estén las dos.',
    footer: 'romstretcher {version}, licencia MIT.',

    picked: 'Elegido: {name}, {size}.',
    othersIgnored: {
      one: 'Se ha pasado por alto el otro archivo soltado con él: suelte un volcado cada vez.',
      many: 'Se han pasado por alto los otros {count} archivos soltados con él: suelte un volcado cada vez.',
      other: 'Se han pasado por alto los otros {count} archivos soltados con él: suelte un volcado cada vez.',
    },
    droppedFolder: 'Soltado: la carpeta {name}.',
    folderRefused: '{name} es una carpeta, y una carpeta no es un volcado.',
    folderAdvice: 'Suelte el propio archivo del volcado, o elíjalo.',
    noDump: 'Primero elija un volcado, o suelte uno en la página.',
    widening: 'Ampliando {name}\u2026',
    ready: '{image} está lista: la imagen de 16\u00a0MiB ({size}) de {dump}.',
    toolEnded: 'romstretcher terminó con el estado {status}.',

    cutSplitsALetter: {
      one: 'Al nombre {name} no se le puede quitar {count}\u00a0byte del final sin partir un carácter. Escriba ' +
        'arriba el nombre de la imagen y vuelva a ampliar.',
      many: 'Al nombre {name} no se le pueden quitar {count} de bytes del final sin partir un carácter. Escriba ' +
        'arriba el nombre de la imagen y vuelva a ampliar.',
      other: 'Al nombre {name} no se le pueden quitar {count}\u00a0bytes del final sin partir un carácter. Escriba ' +
        'arriba el nombre de la imagen y vuelva a ampliar.',
    },
    nameIsTheDumps: 'El nombre de imagen {name} es el propio nombre del volcado: la imagen necesita uno suyo.',
    nameTooLong: 'El nombre de imagen {name} ocupa {size}, y los navegadores guardan un archivo con un nombre de ' +
      '{most}\u00a0bytes como mucho.',
    nameHoldsSlash: 'El nombre de imagen {name} contiene una «/», y una descarga no va a ninguna carpeta.',
    nameHasEdgeSpaces: 'El nombre de imagen {name} empieza o termina con un espacio, que los navegadores quitan.',
    nameBeginsWithDot: 'El nombre de imagen {name} empieza con un punto, que los navegadores quitan.',
    nameEndsWithDot: 'El nombre de imagen {name} termina con un punto, que los navegadores quitan.',
    nameHoldsControl: 'El nombre de imagen {name} contiene el carácter de control {code}, que los ' +
      'navegadores sustituyen.',
    nameHoldsLetter: 'El nombre de imagen {name} contiene {letter}, que los navegadores sustituyen.',
    giveAnotherName: 'Escriba otro nombre arriba.',
    derivedNameAdvice: 'Sale del nombre del volcado: escriba otro nombre arriba y vuelva a ampliar.',
    shortDump: '{name} ocupa {size}; el volcado de un chip de 4\u00a0MiB ocupa {dumpSize}. Vuelva a leer ' +
      'el chip, con el programador ajustado al chip correcto, y amplíe ese volcado.',
    nameTooShort: {
      one: 'Un nombre de menos de {count}\u00a0byte no da nombre de imagen: escriba el nombre de la imagen en el ' +
        'campo «Nombre de la imagen de 16\u00a0MiB» y vuelva a ampliar.',
      many: 'Un nombre de menos de {count} de bytes no da nombre de imagen: escriba el nombre de la imagen en el ' +
        'campo «Nombre de la imagen de 16\u00a0MiB» y vuelva a ampliar.',
      other: 'Un nombre de menos de {count}\u00a0bytes no da nombre de imagen: escriba el nombre de la imagen en el ' +
        'campo «Nombre de la imagen de 16\u00a0MiB» y vuelva a ampliar.',
    },

    notADump: '{name} no es el volcado de un chip de 4\u00a0MiB.',
    sixteenMiB: '{name} ocupa {size}, es decir, 16\u00a0MiB: lo más probable es que sea una imagen ya ' +
      'ampliada. Si se amplía otra vez, solo se conservarían sus primeros 4\u00a0MiB, y sus últimos ' +
      '64\u00a0KiB, donde una placa guarda sus propios datos, se perderían. Elija mejor el volcado del ' +
      'chip de 4\u00a0MiB.',
    longer: '{name} ocupa {size}; el volcado de un chip de 4\u00a0MiB ocupa {dumpSize}. Solo se ' +
      'ampliarían sus primeros 4\u00a0MiB, como en la línea de órdenes, y el final de la imagen ' +
      'tendría sus bytes 0x3F0000\u20130x3FFFFF, no su propio final. Amplíelo solo si sus primeros ' +
      '4\u00a0MiB son el volcado del chip.',
    unreadable: 'No se pudo leer {name}.',
    unreadableAdvice: 'Se le negó el archivo al navegador: puede que esté abierto en el programa del ' +
      'programador, o en un disco que ya no está. Cierre lo que lo retiene, o cópielo a otro sitio, y ' +
      'vuelva a elegirlo.',

    failedRead: '{name} parece una lectura que falló.',
    allBytesFF: 'Todos los bytes de {name} son {value}: el chip no respondió en absoluto, lo más ' +
      'probable porque la pinza no toca todos los pines o porque el chip no tenía alimentación. ' +
      'Revise la pinza y sus contactos, vuelva a leer el chip y compare las dos lecturas abajo.',
    allBytes00: 'Todos los bytes de {name} son {value}: una línea de datos del chip estaba forzada a ' +
      'nivel bajo, lo más probable por la pinza o por la placa alrededor del chip. Revise la pinza y ' +
      'sus contactos, vuelva a leer el chip y compare las dos lecturas abajo.',
    allBytesSame: 'Todos los bytes de {name} son {value}: ningún chip contiene eso, la lectura falló. ' +
      'Revise la pinza y sus contactos, vuelva a leer el chip y compare las dos lecturas abajo.',
    repeats: '{name} se repite cada {mebibytes}\u00a0MiB: un chip de {mebibytes}\u00a0MiB leído como uno ' +
      'de 4\u00a0MiB vuelve a responder desde su principio. Compruebe la serigrafía del chip y su ' +
      'tamaño: esta distribución es para un chip de 4\u00a0MiB. Si el chip es de 4\u00a0MiB, ajuste el ' +
      'programador a él y vuelva a leerlo.',
    emptyTail: 'Los últimos 64\u00a0KiB de {name} (0x3F0000\u20130x3FFFFF) son todos {value}. Ese bloque es ' +
      'el que pasa al final del chip nuevo, y en los routers para los que es esta distribución ' +
      'contiene los datos de calibración de la radio: sin ellos el chip nuevo arranca sin radio que ' +
      'funcione. Vuelva a leer el chip y compare las dos lecturas abajo; si coinciden, conserve el ' +
      'chip viejo, cuyos datos no están en este volcado.',

    awaitingDump: '{name} está elegido; se comparará con el volcado en cuanto haya uno.',
    awaitingImage: '{name} está elegido; se comparará con la imagen en cuanto haya una.',
    otherSize: '{name} ocupa {size}, y {reference}, {referenceSize}: una lectura de otro tamaño, no ' +
      'comparada.',
    secondReadOtherSize: 'Ajuste el programador al mismo chip para las dos lecturas.',
    readBackOtherSize: 'Una relectura de otro tamaño significa que el programador no leyó todo el chip ' +
      'nuevo: ajústelo al chip de 16\u00a0MiB y vuelva a leerlo.',
    comparing: 'Comparando {name} con {reference}\u2026',
    compareUnreadable: 'No se pudo leer {name}: vuelva a elegirlo.',
    identical: '{name} y {reference} son idénticos: los {size} son iguales.',
    readBackIdentical: 'El chip nuevo contiene la imagen.',
    pageFailed: 'Algo ha fallado en la propia página, no en el volcado. Vuelva a cargar la página y amplíe ' +
      'el volcado otra vez; si vuelve a fallar, informe, por favor, de la línea de abajo.',
    changed: '{name} ha cambiado en el disco, o se ha movido, renombrado o borrado, después de elegirlo.',
    changedAdvice: 'Vuelva a elegirlo donde está ahora, para que la página lea lo que contiene ahora.',
    tooLongToCompare: '{name} no se compara: el volcado {reference} ocupa {size}, demasiado para leerlo ' +
      'entero en la página. Compare los dos archivos con `cmp` en Linux y macOS, o con `fc /b` en ' +
      'Windows.',
    readBackIsFourMiB: 'Una relectura de 4\u00a0MiB es, muy probablemente, el volcado del chip viejo, o una ' +
      'lectura hecha con el programador aún ajustado al chip viejo: ajústelo al chip de ' +
      '16\u00a0MiB y vuelva a leer el chip nuevo.',
    secondReadIsTheDump: '{name} es el propio volcado, elegido por segunda vez: no es una segunda lectura del chip. Vuelva a leer el chip viejo en un archivo nuevo y elija ese aquí.',
    secondReadIdentical: 'Las dos lecturas del chip viejo coinciden: amplíe el volcado.',
    secondReadNotFourMiB: 'Coinciden, pero ocupan {size}, y el volcado de un chip de 4\u00a0MiB ocupa {dumpSize}: ninguna es una lectura completa del chip viejo. Ajuste el programador al chip viejo y vuelva a leerlo.',
    secondReadStillNoAnswer: 'Las dos lecturas han fallado igual: todos los bytes valen {value}, así que el ' +
      'chip sigue sin responder. Revise la pinza y sus contactos, la alimentación del chip y su ' +
      'tamaño, y vuelva a leerlo; no amplíe ninguna de las dos lecturas.',
    secondReadStillHeldLow: 'Las dos lecturas han fallado igual: todos los bytes valen {value}, así que una ' +
      'línea de datos del chip sigue forzada a nivel bajo. Revise la pinza y sus contactos y ' +
      'vuelva a leer el chip; no amplíe ninguna de las dos lecturas.',
    secondReadBothRepeat: 'Las dos lecturas se repiten cada {mebibytes}\u00a0MiB: lo más probable es que el chip sea de ' +
      '{mebibytes}\u00a0MiB, o que el programador esté ajustado a otro chip. Revise la serigrafía del chip, ' +
      'ajuste el programador a él y vuelva a leerlo: esta distribución es para un chip de 4\u00a0MiB.',
    secondReadBothEmptyTail: 'En las dos lecturas, todos los bytes de los últimos 64\u00a0KiB valen {value}, ' +
      'justo donde van los datos de calibración de la radio: los datos del chip viejo no están en ' +
      'este volcado. Conserve el chip viejo; un chip nuevo hecho con este volcado arrancaría sin ' +
      'radio que funcione.',
    differs: {
      one: '{name} difiere de {reference} en {count}\u00a0byte.',
      many: '{name} difiere de {reference} en {count} de bytes.',
      other: '{name} difiere de {reference} en {count}\u00a0bytes.',
    },
    firstInHead: 'El primer byte distinto está en {offset}, en el principio conservado (0x000000–0x3EFFFF).',
    firstInDumpTail: 'El primer byte distinto está en {offset}, en los últimos 64\u00a0KiB, que pasan al ' +
      'final (0x3F0000–0x3FFFFF).',
    firstPastDump: 'El primer byte distinto está en {offset}, después de los primeros 4\u00a0MiB, en una parte que no se amplía.',
    firstInGap: 'El primer byte distinto está en {offset}, en el hueco de ceros (0x3F0000–0xFEFFFF).',
    firstInImageTail: 'El primer byte distinto está en {offset}, en los últimos 64\u00a0KiB trasladados ' +
      '(0xFF0000–0xFFFFFF).',
    firstPastImage: 'El primer byte distinto está en {offset}, después de los primeros 16\u00a0MiB.',
    secondReadDiffers: 'Las lecturas del chip viejo no coinciden entre sí: revise la pinza y sus contactos, ' +
      'vuelva a leer el chip y amplíe solo un volcado en el que coincidan dos lecturas.',
    readBackDiffers: 'Programe otra vez el chip nuevo con la imagen y vuelva a leerlo.',
    programmerHeading: 'Leer y escribir los chips desde esta página',
    programmerIntro: 'Con un CH341A o un programador serprog conectado, la página lee dos veces el chip ' +
      'viejo, amplía la lectura, luego escribe el chip nuevo y lo relee, sin nada que instalar.',
    fileRouteHeading: 'O ampliar un volcado leído en otro lugar',
    connectCh341a: 'Conectar un CH341A',
    connectSerprog: 'Conectar un programador serprog',
    readOld: 'Leer dos veces el chip viejo',
    writeNew: 'Escribir el chip nuevo',
    writeAnyway: 'Escribir esta imagen de todos modos',
    cancelWrite: 'Cancelar',
    programmerNeedsChromium: 'Este navegador no puede llegar a un programador: abra esta página en Chrome ' +
      'o Edge, desde un archivo, desde localhost o por https, o lea los chips en otro lugar y amplíe el ' +
      'volcado más abajo.',
    programmerLacksWebUsb: 'Este navegador llega a un programador serprog pero no a un CH341A: para un CH341A, abra esta página en Chrome o Edge.',
    programmerLacksWebSerial: 'Este navegador llega a un CH341A pero no a un programador serprog: para una placa serprog, abra esta página en Chrome o Edge.',
    programmerNeedsSecureContext: 'Por http simple desde otra máquina, el navegador no deja que esta página ' +
      'use el programador: ábrala desde un archivo, desde localhost o por https, en Chrome o Edge, o lea ' +
      'los chips en otro lugar y amplíe el volcado más abajo.',
    noProgrammerChosen: 'No se eligió ningún programador.',
    connected: 'El programador está conectado.',
    connectAgain: 'El programador no está conectado: enchúfelo al USB, pulse «Conectar un CH341A» o «Conectar un ' +
      'programador serprog» más arriba y luego otra vez el botón de este paso.',
    noChipAnswers: 'El chip responde con el ID {id}, que ningún chip tiene: la pinza no está puesta en ningún chip, no ' +
      'toca todos los pines o el chip no tiene alimentación. Revise la pinza (su cable rojo en el pin 1) y ' +
      'vuelva a conectar.',
    chipDataLow: 'El chip responde con el ID {id}: su línea de datos está en bajo, casi siempre por una ' +
      'pinza que no hace contacto o por la placa alrededor del chip. Revise la pinza y vuelva a conectar.',
    chipFound: 'El chip responde con el ID {id}: {chip}, {size}.',
    chipUnknown: 'El chip responde con el ID {id}, que la página no conoce; contiene {size}.',
    chipUnknownSize: 'El chip responde con el ID {id}, que la página no conoce, y no dice su tamaño.',
    chipShared: 'Varios componentes responden con este ID, y la página no puede saber cuál es; no lo necesita, ' +
      'porque los trata a todos igual. La serigrafía del chip nombra el componente exacto, que una hoja de ' +
      'datos u otra herramienta piden.',
    lowVoltageOnCh341a: 'Es un chip de 1,8\u00a0V, y un CH341A maneja sus líneas a 3,3\u00a0V o 5\u00a0V, lo ' +
      'que puede dañarlo: no se leyó nada. Ponga un adaptador de 1,8\u00a0V entre el CH341A y la pinza, y ' +
      'vuelva a conectar.',
    lowVoltage: 'Es un chip de 1,8\u00a0V: siga solo si el programador lo alimenta a 1,8\u00a0V.',
    notTheOldSize: 'Este chip contiene {size}, y un chip viejo {dumpSize}: ponga la pinza en el chip viejo.',
    readingOldFirst: 'Leyendo el chip viejo por primera vez\u2026',
    readingOldSecond: 'Leyendo el chip viejo por segunda vez\u2026',
    readingFirst: 'Primera lectura: {done} de {total}, {rate}, faltan {left}.',
    readingFirstStarting: 'Primera lectura: {done} de {total}.',
    readingSecond: 'Segunda lectura: {done} de {total}, {rate}, faltan {left}.',
    readingSecondStarting: 'Segunda lectura: {done} de {total}.',
    writing: 'Escritura: {done} de {total}, {rate}, faltan {left}.',
    writingStarting: 'Escritura: {done} de {total}.',
    verifying: 'Relectura: {done} de {total}, {rate}, faltan {left}.',
    verifyingStarting: 'Relectura: {done} de {total}.',
    readsDiffer: {
      one: 'Las dos lecturas del chip viejo difieren en {count}\u00a0byte: la pinza está floja. Ambas lecturas se ' +
        'pueden guardar todavía más abajo; vuelva a colocar la pinza y lea otra vez el chip viejo.',
      many: 'Las dos lecturas del chip viejo difieren en {count} de bytes: la pinza está floja. Ambas lecturas ' +
        'se pueden guardar todavía más abajo; vuelva a colocar la pinza y lea otra vez el chip viejo.',
      other: 'Las dos lecturas del chip viejo difieren en {count}\u00a0bytes: la pinza está floja. Ambas lecturas se ' +
        'pueden guardar todavía más abajo; vuelva a colocar la pinza y lea otra vez el chip viejo.',
    },
    readsAgree: 'Las dos lecturas del chip viejo coinciden; se amplía la primera.',
    readsAgreeNoImage: 'Las dos lecturas coinciden, pero no se hizo ninguna imagen con ellas: el motivo está ' +
      'más abajo.',
    swapNow: 'Corte la alimentación y luego ponga la pinza en el chip de 16\u00a0MiB.',
    thenWrite: 'Luego pulse «Escribir el chip nuevo»; si usa un CH341A, vuelva a enchufarlo antes.',
    noImageToWrite: 'Todavía no hay imagen que escribir: lea primero el chip viejo, o amplíe un volcado ' +
      'más abajo.',
    notSwapped: 'Este chip tiene el mismo ID y los mismos primeros bytes que el chip viejo leído hace un momento: lo ' +
      'más probable es que no se haya cambiado, y escribirlo destruiría el único original. Corte la ' +
      'alimentación y ponga la pinza en el chip nuevo.',
    newChipOtherSize: 'Este chip contiene {size}, y la imagen {referenceSize}: no se escribe. Ponga la pinza en el chip de ' +
      '16\u00a0MiB.',
    protectionLocked: 'La protección de bloques del chip está activa (estado {value}) y no se puede quitar: lo más ' +
      'probable es que la placa tenga su pin /WP en bajo. No se escribió nada. Levante ese pin de la ' +
      'placa, únalo a 3,3\u00a0V o escriba el chip fuera de la placa, y luego vuelva a escribirlo.',
    protectionCleared: 'La protección de bloques del chip nuevo estaba activa (estado {value}): se quita para ' +
      'escribir y queda quitada, porque los mismos bits protegerían otra zona en un chip de otro tamaño.',
    writingNew: 'Escribiendo el chip nuevo\u2026',
    verifyingNew: 'Releyendo el chip nuevo para compararlo con la imagen\u2026',
    writtenAndVerified: 'Listo: el chip nuevo contiene la imagen, los {size} releídos son iguales. Corte la alimentación y ' +
      'quite la pinza: el aparato puede arrancar desde el chip nuevo.',
    verifyDiffers: {
      one: 'El chip nuevo difiere de la imagen en {count}\u00a0byte, el primero en {offset} (vea más abajo): ' +
        'escríbalo otra vez y, si vuelve a diferir, recoloque la pinza.',
      many: 'El chip nuevo difiere de la imagen en {count} de bytes, el primero en {offset} (vea más abajo): ' +
        'escríbalo otra vez y, si vuelve a diferir, recoloque la pinza.',
      other: 'El chip nuevo difiere de la imagen en {count}\u00a0bytes, el primero en {offset} (vea más abajo): ' +
        'escríbalo otra vez y, si vuelve a diferir, recoloque la pinza.',
    },
    writeCancelled: 'Cancelado: el chip nuevo está escrito solo en parte; escríbalo otra vez.',
    busyWhileWriting: 'El chip siguió ocupado y nunca terminó un borrado o una página: el chip nuevo está escrito solo en ' +
      'parte. Corte y restablezca su alimentación, revise la pinza y escríbalo otra vez.',
    busyStatusWrite: 'El chip siguió ocupado después de cambiar su protección; no se escribió nada más. Corte y ' +
      'restablezca su alimentación, revise la pinza y escríbalo otra vez.',
    lostWhileIdentifying: 'El programador dejó de responder, o se desconectó, mientras la página pedía su ' +
      'ID al chip: no se leyó ni escribió nada. Vuelva a enchufarlo y a conectar.',
    lostWhileReadingOld: 'El programador dejó de responder, o se desconectó, mientras leía el chip viejo: el chip viejo no ' +
      'cambió, y cada lectura terminada se puede guardar todavía más abajo. Vuelva a enchufarlo, a ' +
      'conectar y a leer el chip viejo.',
    lostWhileWriting: 'El programador dejó de responder, o se desconectó, mientras escribía el chip nuevo: el chip nuevo ' +
      'está escrito solo en parte; escríbalo otra vez cuando el programador esté conectado de nuevo. La ' +
      'imagen y las lecturas se pueden guardar todavía más abajo.',
    lostWhileVerifying: 'El programador dejó de responder, o se desconectó, mientras releía el chip nuevo: el chip nuevo ' +
      'está escrito pero no comprobado. Vuelva a conectar y escríbalo otra vez: cada escritura termina con ' +
      'una relectura.',
    stepsLabel: 'Los pasos del cambio',
    stepConnect: 'Conectar',
    stepRead: 'Leer dos veces el chip viejo',
    stepSwap: 'Cambiar los chips',
    stepWrite: 'Escribir y comprobar el chip nuevo',
    stepDone: '(hecho)',
    programmerGone: 'El programador se desconectó.',
    programmerBack: 'El programador está conectado de nuevo: el próximo paso lo usa.',
    chipFoundNoSize: 'El chip responde con el ID {id}: {chip}.',
    chipUnknownId: 'El chip responde con el ID {id}, que la página no conoce.',
    sizesDisagree: 'Su ID da como tamaño {idSize}, y su tabla SFDP {sfdpSize}: la página no puede saber cuál es el ' +
      'correcto, y no lee ni escribe nada de él. Revise la pinza y la serigrafía del chip.',
    sizeUnknown: 'La página no lee ni escribe nada de un chip cuyo tamaño no puede saber.',
    deniedOnLinux: 'El sistema no deja que el navegador use el CH341A: en Linux necesita una regla de udev. Ejecute `echo \'SUBSYSTEM=="usb", ATTRS{idVendor}=="1a86", ATTRS{idProduct}=="5512", TAG+="uaccess"\' | sudo tee /etc/udev/rules.d/70-ch341a.rules` y luego `sudo udevadm control --reload-rules` en una terminal, vuelva a conectar el CH341A y conéctese de nuevo.',
    deniedOnWindows: 'Windows no deja que el navegador use el CH341A: necesita el controlador WinUSB. Instálelo con Zadig (Options, List All Devices, el dispositivo `1A86 5512`, WinUSB, Replace Driver), vuelva a conectar el CH341A y conéctese de nuevo.',
    denied: 'El sistema no deja que el navegador use el CH341A: en Linux necesita una regla de udev, y en Windows el controlador WinUSB, como muestra la guía. Después vuelva a conectar el CH341A y conéctese de nuevo.',
    interfaceClaimed: 'Otro programa o controlador ocupa el CH341A (flashrom, el software del fabricante u otra pestaña de esta página): ciérrelo, vuelva a conectar el CH341A y conéctese de nuevo.',
    portUnavailableOnLinux: 'No se puede abrir el puerto serie: otro programa lo ocupa (una terminal, flashrom u otra pestaña), o esta cuenta no está en el grupo `dialout`. Cierre el otro programa, o ejecute `sudo usermod -aG dialout "$USER"` y vuelva a iniciar sesión; después conéctese de nuevo.',
    portUnavailable: 'No se puede abrir el puerto serie: otro programa lo ocupa (una terminal, flashrom u otra pestaña). Ciérrelo y conéctese de nuevo.',
    notSerprog: 'El puerto no responde como un programador serprog: la placa lleva otro firmware, o funciona detrás de un adaptador UART a una velocidad que la página no prueba. Cargue un firmware serprog en la placa y conéctese de nuevo.',
    notSpi: 'Esta placa serprog no puede manejar un chip SPI: su firmware no tiene bus SPI. Cargue un firmware serprog con SPI y conéctese de nuevo.',
    boardRefused: 'El programador rechazó una orden de la página: puede que el chip esté escrito en parte. Conéctese de nuevo y repita el paso; si la rechaza otra vez, su firmware no funciona con esta página.',
    writeNotEnabled: 'El chip nuevo ignora la habilitación de escritura, así que no acepta ninguna escritura: no se escribió nada. Revise la pinza; un chip que la sigue ignorando está averiado o es falso, y hace falta otro.',
    firstBlockDiffers: 'El chip nuevo no conservó el primer bloque escrito: al leerlo no coincide con la imagen, así que no se escribió nada más. Está protegido de una forma que la página no conoce, o averiado: pruebe con otro chip.',
    complementCleared: 'El registro de estado 2 del chip nuevo tenía CMP activado ({value}), lo que protege todo el chip: se desactiva para escribir, y sigue desactivado.',
    blockLocksCleared: 'El registro de estado 3 del chip nuevo tenía WPS activado ({value}), lo que bloquea cada bloque: se desactiva para escribir, y sigue desactivado.',
    complementLocked: 'La protección del chip en el registro de estado 2 o 3 no se puede desactivar: lo más probable es que la placa mantenga en bajo su pin /WP. No se escribió nada. Levante ese pin de la placa, o conéctelo a 3,3\u00a0V, o escriba el chip fuera de la placa, y escríbalo de nuevo.',
    imageFromChip: 'La imagen que se escribirá es {image}, hecha del chip viejo de ID {id}, leído a las {time}.',
    imageFromFile: 'La imagen que se escribirá es {image}, hecha del volcado {dump}.',
    imageOfAnotherChip: 'La imagen lista para escribir, {image}, se hizo antes de que la página leyera o conectara otro chip ' +
      'viejo: puede ser de otro aparato. Lea el chip viejo de este aparato o, si la imagen es la suya, ' +
      'pulse «Escribir esta imagen de todos modos».',
    slowLine: 'A {baud} baudios, cada lectura del chip viejo tarda unos {left}.',
  },
};
