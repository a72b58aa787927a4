// What can go wrong in a swap, by kind: the link's ('unplugged', 'failed',
// 'timeout'); the system's and the board's, which no replug mends
// ('denied', 'claimed', 'portUnavailable', 'notSerprog', 'notSpi',
// 'refused'); and the chip's ('busy', 'cancelled', 'writeNotEnabled',
// 'writeDidNotStick'). The page's words for each come from its kind and
// the step it came in.
// Uses: nothing. Gives: SwapFaults.
'use strict';
const SwapFaults = (() => {
  class Fault extends Error {
    constructor(kind, detail) {
      super(`${kind}: ${detail}`);
      this.kind = kind;
    }
  }

  // The kinds that mean the link itself went or stalled.
  const LINK_KINDS = ['unplugged', 'failed', 'timeout'];
  const isLinkFault = (error) => LINK_KINDS.includes(error?.kind);

  // Runs the action, turning the browser's errors into the link's own:
  // 'unplugged' where gone(error) says that the device went, else
  // 'failed'.
  const guarded = async (action, what, gone) => {
    try {
      return await action();
    } catch (error) {
      if (error instanceof Fault) throw error;
      throw new Fault(gone(error) ? 'unplugged' : 'failed', `${what}: ${error?.message || error}`);
    }
  };

  return { Fault, guarded, isLinkFault };
})();
if (typeof module !== 'undefined') module.exports = SwapFaults;
