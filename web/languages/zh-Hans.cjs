// 页面的简体中文文字。表的结构与规则：见 en.cjs。
// 中文句子之间不加空格（sentenceGap 为空），标点用全角。
//
// 术语表：
// - 转储文件：编程器从 4 MiB 旧芯片读出的文件
// - 镜像：页面由转储文件生成的 16 MiB 文件
// - 芯片：闪存芯片，旧的（4 MiB）或新的（16 MiB）
// - 编程器：读写芯片的设备
// - 回读文件：新芯片烧写后再读出的文件
// - 校准数据：无线射频自己的数据，在转储文件的最后 64 KiB 里
'use strict';
module.exports = {
  code: 'zh-Hans',
  name: '简体中文',
  quotes: ['\u201c', '\u201d'],
  sameAsEnglish: ['imageEnd'],
  texts: {
    sentenceGap: '',
    language: '语言',
    intro: '把 4\u00a0MiB 闪存芯片的转储文件扩展为适用于更大芯片的 16\u00a0MiB 镜像：转储文件的前 4\u00a0MiB' +
      '（减去 64\u00a0KiB）保留在开头，最后 64\u00a0KiB 移到最末尾，中间的 12\u00a0MiB 为零字节。一切都在' +
      '本页面内完成，离线也能使用：转储文件不会上传到任何地方。',
    dumpLabel: '4\u00a0MiB 芯片的转储文件',
    noDumpYet: '尚未选择转储文件。',
    dropHint: '或把转储文件拖到这里，或点按这里选择',
    outputLabel: '16\u00a0MiB 镜像的文件名（可选）',
    outputHelp: '留空时，文件名为转储文件名在最后四个字节前加上 _128：board.bin 得到 board_128.bin。',
    widen: '扩展',
    pickAnother: '选择其他文件',
    widenFirstPart: '扩展其前 4\u00a0MiB',
    widenAnyway: '仍然扩展',
    resultHeading: '16\u00a0MiB 镜像',
    save: '保存 {name}',
    imageEnd: '0x1000000 (16\u00a0MiB)',
    legendHead: '`0x000000`\u2013`0x3EFFFF`：{dump} 的前 4032\u00a0KiB，原样保留',
    legendGap: '`0x3F0000`\u2013`0xFEFFFF`：12\u00a0MiB 零字节',
    legendTail: '`0xFF0000`\u2013`0xFFFFFF`：{dump} 的最后 64\u00a0KiB（原位于 `0x3F0000`\u2013`0x3FFFFF`）',
    legendTailOfLonger: '`0xFF0000`\u2013`0xFFFFFF`：{dump} 前 4\u00a0MiB 中的最后 64\u00a0KiB' +
      '（原位于 `0x3F0000`\u2013`0x3FFFFF`）',
    checksumOf: '{name} 的 SHA-256',
    computing: '正在计算\u2026',
    notComputed: '（文件大小为 {size}，不计算）',
    notReadAgain: '（无法再次读取该文件）',
    readBackHelp: '烧写新芯片后，把它读回（例如 `flashrom -p <编程器> -r readback.bin`），并在下方' +
      '“新芯片的回读文件”处选择回读文件：页面会把它与镜像比较。在其他地方，Linux 上的 ' +
      '`sha256sum readback.bin`（macOS 上为 `shasum -a 256 readback.bin`）或 PowerShell 中的 ' +
      '`Get-FileHash readback.bin` 输出的必须是上方镜像的 SHA-256。',
    compareHeading: '比较读取结果',
    compareIntro: '请把旧芯片读两次，并在扩展之前比较这两次读取：夹子松动会使两次读取不一致。烧写新芯片后，' +
      '把它的回读文件与镜像比较。不会上传任何内容。',
    secondReadLabel: '旧芯片的另一次读取',
    secondReadWaiting: '两个文件都选好后即与转储文件比较。',
    readBackLabel: '新芯片的回读文件',
    readBackWaiting: '两个文件都就绪后即与镜像比较。',
    footer: 'romstretcher {version}，MIT 许可证。',

    picked: '已选择：{name}，{size}。',
    othersIgnored: '与它一同拖入的其他 {count} 个文件已忽略：请一次只拖入一个转储文件。',
    droppedFolder: '已拖入：文件夹 {name}。',
    folderRefused: '{name} 是文件夹，而文件夹不是转储文件。',
    folderAdvice: '请拖入转储文件本身，或选择它。',
    noDump: '请先选择一个转储文件，或把它拖到页面上。',
    widening: '正在扩展 {name}\u2026',
    ready: '{image} 已就绪：{dump} 的 16\u00a0MiB 镜像（{size}）。',
    toolEnded: 'romstretcher 以状态 {status} 结束。',

    cutSplitsALetter: '无法从文件名 {name} 的末尾截去 {count} 个字节而不拆开一个字符。请在上方填写镜像的' +
      '文件名，然后再次扩展。',
    nameIsTheDumps: '镜像文件名 {name} 就是转储文件自己的文件名：镜像需要一个自己的文件名。',
    nameTooLong: '镜像文件名 {name} 长 {size}，而浏览器保存文件时文件名最多 {most} 字节。',
    nameHoldsSlash: '镜像文件名 {name} 含有“/”，而下载的文件不会放进任何文件夹。',
    nameHasEdgeSpaces: '镜像文件名 {name} 以空格开头或结尾，浏览器会去掉它。',
    nameBeginsWithDot: '镜像文件名 {name} 以点开头，浏览器会去掉它。',
    nameEndsWithDot: '镜像文件名 {name} 以点结尾，浏览器会去掉它。',
    nameHoldsControl: '镜像文件名 {name} 含有控制字符 {code}，浏览器会替换它。',
    nameHoldsLetter: '镜像文件名 {name} 含有 {letter}，浏览器会替换它。',
    giveAnotherName: '请在上方另填一个文件名。',
    derivedNameAdvice: '它由转储文件名生成：请在上方另填一个文件名，然后再次扩展。',
    shortDump: '{name} 长 {size}；4\u00a0MiB 芯片的转储文件应为 {dumpSize}。请把编程器设为正确的芯片，' +
      '重新读取芯片，再扩展那个转储文件。',
    nameTooShort: '短于 {count} 字节的文件名得不到镜像文件名：请在“16\u00a0MiB 镜像的文件名”一栏中填写' +
      '镜像的文件名，然后再次扩展。',

    notADump: '{name} 不是 4\u00a0MiB 芯片的转储文件。',
    sixteenMiB: '{name} 长 {size}，即 16\u00a0MiB：很可能是已经扩展过的镜像。再次扩展只会保留它的前 ' +
      '4\u00a0MiB，而它的最后 64\u00a0KiB（主板存放自身数据的地方）会丢失。请改选 4\u00a0MiB 芯片的转储文件。',
    longer: '{name} 长 {size}；4\u00a0MiB 芯片的转储文件应为 {dumpSize}。只有它的前 4\u00a0MiB 会被扩展，' +
      '与命令行相同，镜像末尾将是它的 0x3F0000\u20130x3FFFFF 字节，而不是它自己的末尾。只有当它的前 ' +
      '4\u00a0MiB 就是该芯片的转储时才扩展它。',
    unreadable: '无法读取 {name}。',
    unreadableAdvice: '浏览器被拒绝读取该文件：它可能正在编程器的软件中打开，或位于已经不在的磁盘上。' +
      '请关闭占用它的程序，或把它复制到别处，然后重新选择。',

    failedRead: '{name} 看起来是一次失败的读取。',
    allBytesFF: '{name} 的每个字节都是 {value}：芯片完全没有应答，很可能是夹子没有接触到每个引脚，' +
      '或芯片没有供电。请检查夹子及其触点，然后重新读取芯片，并在下方比较两次读取。',
    allBytes00: '{name} 的每个字节都是 {value}：芯片的一条数据线被拉低，很可能是夹子或芯片周围的电路' +
      '所致。请检查夹子及其触点，然后重新读取芯片，并在下方比较两次读取。',
    allBytesSame: '{name} 的每个字节都是 {value}：没有芯片会是这样的内容，读取失败了。请检查夹子及其' +
      '触点，然后重新读取芯片，并在下方比较两次读取。',
    repeats: '{name} 每 {mebibytes}\u00a0MiB 重复一次：按 4\u00a0MiB 读取的 {mebibytes}\u00a0MiB 芯片会从' +
      '头再次应答。请核对芯片上的型号标记及其容量：此布局适用于 4\u00a0MiB 芯片。如果芯片确为 ' +
      '4\u00a0MiB，请把编程器设为该芯片并重新读取。',
    emptyTail: '{name} 的最后 64\u00a0KiB（0x3F0000\u20130x3FFFFF）全部是 {value}。正是这一块会被移到新芯片' +
      '的末尾；在此布局所针对的路由器上，它存放无线射频的校准数据：没有它，新芯片启动后无线将无法' +
      '工作。请重新读取芯片，并在下方比较两次读取；如果两者一致，请保留旧芯片，因为它的数据不在' +
      '这个转储文件中。',

    awaitingDump: '已选择 {name}；一旦有了转储文件就会与之比较。',
    awaitingImage: '已选择 {name}；一旦有了镜像就会与之比较。',
    otherSize: '{name} 长 {size}，而 {reference} 长 {referenceSize}：大小不同的读取，未比较。',
    secondReadOtherSize: '两次读取请把编程器设为同一种芯片。',
    readBackOtherSize: '回读文件大小不同，说明编程器没有读取整个新芯片：请把它设为 16\u00a0MiB 芯片并' +
      '重新回读。',
    comparing: '正在比较 {name} 与 {reference}\u2026',
    compareUnreadable: '无法读取 {name}：请重新选择。',
    identical: '{name} 与 {reference} 完全相同：全部 {size}都一致。',
    readBackIdentical: '新芯片中是该镜像。',
    readBackDiffers: '请用该镜像重新烧写新芯片，然后再次回读。',
    pageFailed: '页面本身出了问题，与转储文件无关。请重新加载页面并再次扩展该转储文件；如果仍然出问题，请报告下面这一行。',
    changed: '{name} 在被选择之后已在磁盘上被修改、移动、改名或删除。',
    changedAdvice: '请在它现在的位置重新选择它，让页面读取它现在的内容。',
    tooLongToCompare: '{name} 未比较：转储文件 {reference} 大小为 {size}，太大，无法在页面中整个读取。请在 Linux 和 macOS 上用 `cmp`，或在 ' +
      'Windows 上用 `fc /b` 比较这两个文件。',
    readBackIsFourMiB: '4\u00a0MiB 的回读文件很可能是旧芯片的转储文件，或是编程器仍设为旧芯片时读出的：请把编程器设为 16\u00a0MiB 芯片，再读取新芯片。',
    secondReadIsTheDump: '{name} 就是转储文件本身，只是第二次被选择，并不是芯片的第二次读取。请把旧芯片重新读到一个新文件里，并在这里选择那个文件。',
    secondReadIdentical: '旧芯片的两次读取结果一致：可以扩展该转储文件。',
    secondReadNotFourMiB: '两者一致，但大小为 {size}，而 4\u00a0MiB 芯片的转储文件应为 {dumpSize}：两者都不是旧芯片的完整读取。请把编程器设为旧芯片，然后重新读取。',
    secondReadStillNoAnswer: '两次读取以同样的方式失败：每个字节都是 {value}，说明芯片仍然没有应答。请检查夹子及其触点、芯片的供电及其容量，然后重新读取；两次读取都不要扩展。',
    secondReadStillHeldLow: '两次读取以同样的方式失败：每个字节都是 {value}，说明芯片的一条数据线仍被拉低。请检查夹子及其触点，然后重新读取芯片；两次读取都不要扩展。',
    secondReadBothRepeat: '两次读取都每 {mebibytes}\u00a0MiB 重复一次：很可能芯片是 {mebibytes}\u00a0MiB ' +
      '的，或编程器设成了另一种芯片。请核对芯片上的型号标记，把编程器设为该芯片并重新读取：此布局适用于 4\u00a0MiB 芯片。',
    secondReadBothEmptyTail: '两次读取的最后 64\u00a0KiB 每个字节都是 ' +
      '{value}，而无线射频的校准数据本应在那里：旧芯片的数据不在这个转储文件中。请保留旧芯片；用这个转储文件做出的新芯片启动后无线将无法工作。',
    differs: '{name} 与 {reference} 有 {count} 个字节不同。',
    firstInHead: '第一个不同的字节位于 {offset}，在保留的开头部分（0x000000–0x3EFFFF）内。',
    firstInDumpTail: '第一个不同的字节位于 {offset}，在会被移到末尾的最后 64\u00a0KiB（0x3F0000–0x3FFFFF）内。',
    firstPastDump: '第一个不同的字节位于 {offset}，处在前 4\u00a0MiB 之后不会被扩展的部分。',
    firstInGap: '第一个不同的字节位于 {offset}，在零字节间隙（0x3F0000–0xFEFFFF）内。',
    firstInImageTail: '第一个不同的字节位于 {offset}，在移过来的最后 64\u00a0KiB（0xFF0000–0xFFFFFF）内。',
    firstPastImage: '第一个不同的字节位于 {offset}，在前 16\u00a0MiB 之后的部分。',
    secondReadDiffers: '旧芯片的几次读取结果互不相同：请检查夹子及其触点，重新读取芯片，只扩展两次读取一致的转储文件。',
    programmerHeading: '在本页读写芯片',
    programmerIntro: '接上 CH341A 或 serprog 编程器后，本页把旧芯片读两遍，扩展读出的内容，再烧写新芯片并回读，无需安装任何东西。',
    fileRouteHeading: '或扩展在别处读出的转储文件',
    connectCh341a: '连接 CH341A',
    connectSerprog: '连接 serprog 编程器',
    readOld: '把旧芯片读两遍',
    writeNew: '烧写新芯片',
    writeAnyway: '仍然烧写这块芯片',
    cancelWrite: '取消',
    programmerNeedsChromium: '这个浏览器无法访问编程器：请在 Chrome 或 Edge 里以文件、localhost 或 https 打开本页，或在别处读出芯片，再在下面扩展转储文件。',
    programmerLacksWebUsb: '这个浏览器能访问 serprog 编程器，但不能访问 CH341A：若用 CH341A，请在 Chrome 或 Edge 里打开本页。',
    programmerLacksWebSerial: '这个浏览器能访问 CH341A，但不能访问 serprog 编程器：若用 serprog 板，请在 Chrome 或 Edge 里打开本页。',
    programmerNeedsSecureContext: '从另一台机器经普通 http 打开时，浏览器不让本页使用编程器：请在 Chrome 或 Edge 里以文件、localhost 或 https 打开本页，或在别处读出芯片，再在下面扩展转储文件。',
    noProgrammerChosen: '没有选择编程器。',
    connected: '编程器已连接。',
    connectAgain: '编程器未连接：请插上它，按上面的一个连接按钮，再按一次下面同一个按钮。',
    noChipAnswers: '芯片回答的 ID 是 {id}，没有芯片是这个 ID：夹子上没有芯片，夹子没有碰到每个引脚，或芯片没有供电。请检查夹子（红线接 1 脚）后重新连接。',
    chipDataLow: '芯片回答的 ID 是 {id}：它的数据线被拉低，多半是夹子接触不良，或芯片周围的电路板所致。请检查夹子后重新连接。',
    chipFound: '芯片回答的 ID 是 {id}：{chip}，{size}。',
    chipUnknown: '芯片回答的 ID 是 {id}，本页不认识这个 ID；它的容量是 {size}。',
    chipUnknownSize: '芯片回答的 ID 是 {id}，本页不认识这个 ID，它也没有给出容量。',
    chipShared: '有几种型号都回答这个 ID，本页无法分辨是哪一种；也不需要分辨，因为本页对它们一视同仁。芯片上的丝印写着确切型号，查数据手册或用别的工具时用得上。',
    lowVoltageOnCh341a: '这是一块 1.8\u00a0V 芯片，而 CH341A 以 3.3\u00a0V 或 5\u00a0V 驱动信号线，可能损坏它：什么都没有读。请在 CH341A 和夹子之间接一个 1.8\u00a0V 转接板，然后重新连接。',
    lowVoltage: '这是一块 1.8\u00a0V 芯片：只有编程器以 1.8\u00a0V 工作时才继续。',
    notTheOldSize: '这块芯片的容量是 {size}，而这项工作的旧芯片是 {dumpSize}：请把夹子夹到旧芯片上。',
    readingOldFirst: '正在第一次读取旧芯片\u2026',
    readingOldSecond: '正在第二次读取旧芯片\u2026',
    readingFirst: '第一次读取：{done}/{total}，{rate}，还剩 {left}。',
    readingFirstStarting: '第一次读取：{done}/{total}。',
    readingSecond: '第二次读取：{done}/{total}，{rate}，还剩 {left}。',
    readingSecondStarting: '第二次读取：{done}/{total}。',
    writing: '烧写：{done}/{total}，{rate}，还剩 {left}。',
    writingStarting: '烧写：{done}/{total}。',
    verifying: '回读：{done}/{total}，{rate}，还剩 {left}。',
    verifyingStarting: '回读：{done}/{total}。',
    readsDiffer: '旧芯片的两次读取有 {count} 个字节不同：夹子松了。两次读取都可在下面保存；请重新夹好夹子，再读一次旧芯片。',
    readsAgree: '旧芯片的两次读取一致；扩展第一次读取。',
    readsAgreeNoImage: '两次读取一致，但没有由它们生成镜像：原因见下文。',
    swapNow: '断电，把 16 MiB 芯片夹到夹子上。',
    thenWrite: '然后按\u201c烧写新芯片\u201d；若用 CH341A，请先重新插上。',
    noImageToWrite: '还没有可烧写的镜像：请先读取旧芯片，或在下面扩展一个转储文件。',
    notSwapped: '这块芯片的 ID 和开头的字节都与刚读过的旧芯片相同：多半还没有换芯片，烧写它会毁掉唯一的原件。请断电并把夹子夹到新芯片上，或仍然烧写这块芯片。',
    newChipOtherSize: '这块芯片的容量是 {size}，而镜像是 {referenceSize}：不烧写它。请把夹子夹到 16\u00a0MiB 芯片上。',
    protectionLocked: '芯片的块保护已开启（状态 {value}），且无法关闭：它的 /WP 引脚多半被电路板拉低。什么都没有写。请把这个引脚从电路板上抬起，或接到 3.3\u00a0V，或把芯片取下后再写，然后重新烧写。',
    protectionCleared: '新芯片的块保护曾开启（状态 {value}）：为烧写已将其关闭，并保持关闭，因为同样的位在另一容量的芯片上保护的是另一段区域。',
    writingNew: '正在烧写新芯片\u2026',
    verifyingNew: '正在回读新芯片，以便与镜像比较\u2026',
    writtenAndVerified: '完成：新芯片里是这个镜像，回读的 {size}全部相同。请断电，取下夹子，把芯片装到设备上。',
    verifyDiffers: '新芯片与镜像有 {count} 个字节不同，第一个位于 {offset}（见下文）：请重新烧写；如果仍有不同，请重新夹好夹子。',
    writeCancelled: '已取消：新芯片只写了一部分；请重新烧写。',
    busyWhileWriting: '芯片一直处于忙状态，擦除或写页始终没有完成：新芯片只写了一部分。请给它断电再上电，检查夹子后重新烧写。',
    busyStatusWrite: '更改保护后芯片一直处于忙状态；其他内容都没有写。请给它断电再上电，检查夹子后重新烧写。',
    lostWhileIdentifying: '本页向芯片询问 ID 时，编程器停止了应答或被拔出：什么都没有读写。请重新插上并重新连接。',
    lostWhileReadingOld: '读取旧芯片时，编程器停止了应答或被拔出：旧芯片没有改变，每次完成的读取仍可保存。请重新插上、重新连接，再读一次旧芯片。',
    lostWhileWriting: '烧写新芯片时，编程器停止了应答或被拔出：新芯片只写了一部分；编程器重新连接后请重新烧写。镜像和读取仍可保存。',
    lostWhileVerifying: '回读新芯片时，编程器停止了应答或被拔出：新芯片已写入但未核对。请重新连接并再烧写一次，烧写时会核对。',
  },
};
