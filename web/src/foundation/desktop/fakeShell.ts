// A stand-in for the desktop shell's script interface, for unit tests: operations answer
// from a table of handlers (a throw becomes the shell's rejection with a message text),
// and events reach the listeners through emit.

type Handler = (args: unknown) => unknown;
type ShellEvent = { event: string; id: number; payload: unknown };

export type FakeShell = {
  calls: { name: string; args: unknown }[];
  handle: (name: string, handler: Handler) => void;
  emit: (event: string, payload: unknown) => void;
  listenerCount: (event: string) => number;
  remove: () => void;
};

export function installFakeShell(handlers: Record<string, Handler> = {}): FakeShell {
  const table = new Map(Object.entries(handlers));
  const listeners = new Map<number, { event: string; handler: (event: ShellEvent) => void }>();
  const calls: FakeShell["calls"] = [];
  let nextId = 1;

  window.__KESTRANE_SHELL__ = true;
  window.__KESTRANE_INTERNALS__ = {
    windowLabel: "main",
    invoke: async (name, args) => {
      calls.push({ name, args });
      const handler = table.get(name);
      if (!handler) throw `${name} is not available`;
      try {
        return await handler(args);
      } catch (reason) {
        throw reason instanceof Error ? reason.message : String(reason);
      }
    },
    listen: async (event, handler) => {
      const id = nextId++;
      listeners.set(id, { event, handler });
      return async () => {
        listeners.delete(id);
      };
    },
    unlisten: async (_event, id) => {
      listeners.delete(id);
    },
    emit: async () => {},
    emitTo: async () => {},
  };

  return {
    calls,
    handle: (name, handler) => table.set(name, handler),
    emit: (event, payload) => {
      for (const [id, listener] of [...listeners]) {
        if (listener.event === event) listener.handler({ event, id, payload });
      }
    },
    listenerCount: (event) => [...listeners.values()].filter((listener) => listener.event === event).length,
    remove: () => {
      delete window.__KESTRANE_SHELL__;
      delete window.__KESTRANE_INTERNALS__;
    },
  };
}
