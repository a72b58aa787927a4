// The page's own scripts, in the order the page runs them, after the tool's
// module: each uses only what the ones before it give, and says so at its
// head ("Uses: ... Gives: ..."), which tests/web/scripts.test.cjs holds.
'use strict';
const PAGE_SCRIPTS = [
  'sha256.js', 'words.js', 'layout.js', 'compare.js', 'view.js', 'save_names.js', 'failed_reads.js', 'tool_run.js',
  'checksums.js', 'image_offer.js', 'page_compares.js', 'dump_words.js', 'page.js', 'dump_pick.js',
  // The programmer's part: the faults, the transports, the chip's commands,
  // the swap, and the part of the page that lays them out.
  'faults.js', 'ch341a.js', 'serprog.js', 'spi_nor.js', 'swap.js', 'programmer_view.js', 'programmer_page.js',
];
// What the tool's module gives the scripts.
const MODULE_GIVES = ['createRomstretcher'];

module.exports = { PAGE_SCRIPTS, MODULE_GIVES };
