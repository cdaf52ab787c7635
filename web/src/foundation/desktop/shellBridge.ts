// The typed calls of the desktop shell's script interface. This module is only ever
// loaded through loadShellBridge (a dynamic import), so a browser never downloads it.

type ShellInternals = NonNullable<Window["__KESTRANE_INTERNALS__"]>;

function internals(): ShellInternals {
  const found = window.__KESTRANE_INTERNALS__;
  if (!found) throw new Error("The desktop shell's script interface is missing.");
  return found;
}

/** Calls one shell operation; a refusal (the shell rejects with its message text) becomes an Error. */
export async function invoke<T>(name: string, args?: Record<string, unknown>): Promise<T> {
  try {
    return (await internals().invoke(name, args)) as T;
  } catch (reason) {
    throw reason instanceof Error ? reason : new Error(String(reason));
  }
}

/** Calls back with the payload of every shell event of that name; resolves to the function that stops it. */
export async function listen<T>(event: string, handler: (payload: T) => void): Promise<() => void> {
  const stop = await internals().listen(event, (message) => handler(message.payload as T));
  return () => {
    void stop().catch(() => {});
  };
}

export type ShellWindow = {
  label: string;
  minimize: () => Promise<void>;
  toggleMaximize: () => Promise<void>;
  close: () => Promise<void>;
  isMaximized: () => Promise<boolean>;
  unminimize: () => Promise<void>;
  show: () => Promise<void>;
  setFocus: () => Promise<void>;
};

/** The window that shows this page; the shell applies window operations to the caller's own window. */
export function currentWindow(): ShellWindow {
  return {
    label: internals().windowLabel,
    minimize: () => invoke("window.minimize"),
    toggleMaximize: () => invoke("window.toggle_maximize"),
    close: () => invoke("window.close"),
    isMaximized: async () => (await invoke<boolean>("window.is_maximized")) === true,
    unminimize: () => invoke("window.unminimize"),
    show: () => invoke("window.show"),
    setFocus: () => invoke("window.set_focus"),
  };
}

export const WINDOW_RESIZED_EVENT = "window://resized";
export const DEEP_LINK_EVENT = "deep-link://new-url";

/** The running program's version. */
export function appVersion(): Promise<string> {
  return invoke<string>("app.version");
}

/** The text on the system clipboard, or null when it holds none. */
export async function readClipboardText(): Promise<string | null> {
  const text = await invoke<unknown>("clipboard.read_text");
  return typeof text === "string" ? text : null;
}

/** The refresh token the shell keeps in the system's keyring, or null when none is kept. */
export async function readRefreshToken(): Promise<string | null> {
  const token = await invoke<unknown>("session_refresh_token_read");
  return typeof token === "string" && token !== "" ? token : null;
}

/** Keeps the refresh token in the system's keyring; an empty value removes it. */
export function writeRefreshToken(token: string): Promise<void> {
  return invoke("session_refresh_token_write", { token });
}

/** Hands the address to the system's default handler; rejects when the shell refuses it. */
export function openUrl(url: string): Promise<void> {
  return invoke("opener.open_url", { url });
}

export function restartProgram(): Promise<void> {
  return invoke("process.restart");
}

/** What the updater answers when a newer version is offered. */
export type UpdateOffer = {
  version: string;
  currentVersion: string;
  notes: string | null;
  handle: number;
};

/** Download events of the updater, in the order the shell sends them. */
export type DownloadEvent =
  | { event: "Started"; data?: { contentLength?: number | null } }
  | { event: "Progress"; data: { chunkLength: number } }
  | { event: "Finished"; data?: unknown };

function isOffer(value: unknown): value is UpdateOffer {
  if (typeof value !== "object" || value === null) return false;
  const offer = value as Record<string, unknown>;
  return typeof offer.version === "string" && typeof offer.handle === "number";
}

/** Asks the updater for a newer version: null when there is none. */
export async function checkUpdate(): Promise<UpdateOffer | null> {
  const answer = await invoke<unknown>("updater.check");
  if (answer === null || answer === undefined) return null;
  if (!isOffer(answer)) throw new Error("The updater answered with an unreadable offer.");
  return {
    version: answer.version,
    currentVersion: typeof answer.currentVersion === "string" ? answer.currentVersion : "",
    notes: typeof answer.notes === "string" ? answer.notes : null,
    handle: answer.handle,
  };
}

/** Downloads, verifies and installs the offered update, reporting each download event. */
export async function downloadAndInstall(
  handle: number,
  onEvent: (event: DownloadEvent) => void,
): Promise<void> {
  const channel = await openChannel("updater", onEvent);
  try {
    await invoke("updater.download_and_install", { handle, onEvent: channel.id });
  } finally {
    channel.close();
  }
}

/** Lets the updater forget an offer that will not be installed; its handle is a resource of the bridge. */
export function releaseUpdate(handle: number): Promise<void> {
  return invoke("resources.close", { rid: handle });
}

let lastChannelId = 0;

/**
 * A channel for the progress of one plugin operation: the page passes its id as `onEvent`
 * and the shell sends each message to this window as the event "<plugin>://channel/<id>".
 */
async function openChannel<T>(
  plugin: string,
  onMessage: (message: T) => void,
): Promise<{ id: number; close: () => void }> {
  lastChannelId += 1;
  const id = lastChannelId;
  const close = await listen<T>(`${plugin}://channel/${id}`, onMessage);
  return { id, close };
}

/** One request to a server on this computer; the shell refuses every other address. */
export type LocalHttpRequest = {
  url: string;
  method?: string;
  headers?: [string, string][];
  body?: string;
  /** Milliseconds to wait for the connection. */
  connectTimeout?: number;
};

export type LocalHttpResponse = {
  status: number;
  url: string;
  headers: [string, string][];
  text: string;
};

type FetchHead = { status: number; url: string; headers: [string, string][]; rid: number };

function chunkBytes(chunk: unknown): Uint8Array {
  if (chunk instanceof Uint8Array) return chunk;
  if (chunk instanceof ArrayBuffer) return new Uint8Array(chunk);
  if (Array.isArray(chunk)) return Uint8Array.from(chunk as number[]);
  throw new Error("The shell answered a body piece that is not bytes.");
}

/**
 * Sends the request through the shell's HTTP client and reads the whole answer, decoded as
 * UTF-8. Rejects with the shell's message when the address is refused or nothing answers.
 */
export async function fetchLocal(request: LocalHttpRequest): Promise<LocalHttpResponse> {
  const rid = await invoke<number>("http.fetch", {
    url: request.url,
    method: request.method ?? "GET",
    headers: request.headers ?? [],
    ...(request.body === undefined ? {} : { body: Array.from(new TextEncoder().encode(request.body)) }),
    ...(request.connectTimeout === undefined ? {} : { connectTimeout: request.connectTimeout }),
  });
  const head = await invoke<FetchHead>("http.fetch_send", { rid });
  const pieces: Uint8Array[] = [];
  for (;;) {
    const piece = chunkBytes(await invoke<unknown>("http.fetch_read_body", { rid: head.rid }));
    if (piece.length === 0) break;
    pieces.push(piece);
  }
  const decoder = new TextDecoder("utf-8");
  const text = pieces.map((piece) => decoder.decode(piece, { stream: true })).join("") + decoder.decode();
  return { status: head.status, url: head.url, headers: head.headers, text };
}
