import { toApiUrl } from "../../foundation/api/apiOrigin";
import { getPosDevice, getPosSession, type PosDevice } from "../till/tillDevice";
import { TillAuthError, TillHttpError, TillOfflineError } from "./tillErrors";

export const DEFAULT_TIMEOUT_MS = 15_000;
export const SYNC_TIMEOUT_MS = 30_000;

export type TillRequestOptions = {
  method?: string;
  body?: unknown;
  headers?: Record<string, string>;
  /** The pairing to send under; the current device when left out. */
  device?: PosDevice;
  /** A call that has not answered by then counts as no connection. */
  timeoutMs?: number;
};

const NO_CONNECTION = "No connection to the server.";
const PAIRING_NEEDS_CONNECTION = "No connection to the server. Pairing needs one, once.";

const tillPath = (path: string) => toApiUrl(`/api/pos${path}`);

/**
 * The answer's body as JSON, null when it is not JSON. A body that cannot be read to its end (the
 * connection dropped or the call's time ran out while it came) is no answer: `offline` is thrown.
 */
async function readJsonOrNull(response: Response, offline: string): Promise<unknown> {
  let text: string;
  try {
    text = await response.text();
  } catch {
    throw new TillOfflineError(offline);
  }
  try {
    return JSON.parse(text) as unknown;
  } catch {
    return null;
  }
}

function field(body: unknown, key: string): string | undefined {
  const value = (body as Record<string, unknown> | null)?.[key];
  return typeof value === "string" && value !== "" ? value : undefined;
}

async function send(url: string, init: RequestInit, timeoutMs: number, offline: string): Promise<Response> {
  try {
    return await fetch(url, { ...init, signal: AbortSignal.timeout(timeoutMs) });
  } catch {
    throw new TillOfflineError(offline);
  }
}

/**
 * One call of the till's protocol, under the device secret and, when `withSession` is set and a
 * cashier is signed in, the session token. Throws the till's error kinds.
 */
export async function tillRequest<T = unknown>(
  path: string,
  options: TillRequestOptions = {},
  withSession = true,
): Promise<T> {
  const device = options.device ?? getPosDevice();
  if (!device) throw new TillAuthError("This device is not paired to a register.", "device");
  const session = withSession ? getPosSession() : null;
  const headers: Record<string, string> = {
    "X-POS-Device": device.secret,
    Accept: "application/json",
    ...(options.body === undefined ? {} : { "Content-Type": "application/json" }),
    ...(session ? { "X-POS-Session": session.token } : {}),
    ...options.headers,
  };
  const response = await send(
    tillPath(path),
    {
      method: options.method ?? "GET",
      headers,
      body: options.body === undefined ? undefined : JSON.stringify(options.body),
    },
    options.timeoutMs ?? DEFAULT_TIMEOUT_MS,
    NO_CONNECTION,
  );
  const body = await readJsonOrNull(response, NO_CONNECTION);
  if (response.status === 401)
    throw new TillAuthError(field(body, "error") ?? "Not signed in.", field(body, "code") ?? "device");
  if (!response.ok)
    throw new TillHttpError(
      field(body, "error") ?? `The server answered ${response.status}.`,
      response.status,
      body,
    );
  return body as T;
}

export type PairAnswer = { secret: string; registerCode: string; device: { label: string | null } };

/** Pairs this device with a one-time code; the caller stores the answer as the device. */
export async function pairDevice(code: string): Promise<PairAnswer> {
  const response = await send(
    tillPath("/pair"),
    {
      method: "POST",
      headers: { Accept: "application/json", "Content-Type": "application/json" },
      body: JSON.stringify({ code }),
    },
    DEFAULT_TIMEOUT_MS,
    PAIRING_NEEDS_CONNECTION,
  );
  const body = await readJsonOrNull(response, PAIRING_NEEDS_CONNECTION);
  if (!response.ok || body === null)
    throw new TillHttpError(
      field(body, "error") ?? `The server answered ${response.status}.`,
      response.status,
      body,
    );
  return body as PairAnswer;
}

/** The picture of a catalogue product, or null on any failure (no device, no picture, offline). */
export async function fetchProductImage(id: string | number): Promise<Blob | null> {
  const device = getPosDevice();
  if (!device) return null;
  try {
    const response = await fetch(tillPath(`/products/${encodeURIComponent(String(id))}/image`), {
      headers: { "X-POS-Device": device.secret },
      signal: AbortSignal.timeout(DEFAULT_TIMEOUT_MS),
    });
    return response.ok ? await response.blob() : null;
  } catch {
    return null;
  }
}
