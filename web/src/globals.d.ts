import type { Brand } from "./brands/brandTable";

declare global {
  // Global augmentation of the browser's window needs an interface.
  interface Window {
    /** The brand record the host page's brand slot assigns. */
    __BRAND__?: Brand;
    /** Set by the desktop shell's injected script before the client runs. */
    __KESTRANE_SHELL__?: boolean;
  }
}
