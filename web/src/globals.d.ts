import type { Brand } from "./brands/brandTable";

declare global {
  // Global augmentation of the browser's window needs an interface.
  interface Window {
    /** The brand record the host page's brand slot assigns. */
    __BRAND__?: Brand;
    /** Set by the desktop shell's injected script before the client runs. */
    __KESTRANE_SHELL__?: boolean;
    /** The desktop shell's script interface (invoke, listen, unlisten, emit, emitTo), added with the flag. */
    __KESTRANE_INTERNALS__?: {
      invoke: (name: string, args?: unknown) => Promise<unknown>;
      listen: (
        event: string,
        handler: (event: { event: string; id: number; payload: unknown }) => void,
      ) => Promise<() => Promise<void>>;
      unlisten: (event: string, id: number) => Promise<void>;
      emit: (event: string, payload?: unknown) => Promise<void>;
      emitTo: (label: string, event: string, payload?: unknown) => Promise<void>;
      windowLabel: string;
    };
  }
}
