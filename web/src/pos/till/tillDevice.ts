/** This browser's till records in local storage, as JSON. Storage errors are swallowed. */
import { openPosDatabase } from "../queue/posDatabase";
import { ensureRoomToStore } from "../queue/storageRoom";

export type PosDevice = {
  secret: string;
  registerCode: string;
  deviceLabel: string | null;
};

export type PosSession = {
  token: string;
  cashierId: string | number;
  cashierName: string;
  expiresOn: string;
};

export type PosPrinter = {
  connection: "network" | "usb" | "serial";
  usbVendorId?: number | null;
  usbProductId?: number | null;
  host?: string;
  port?: number;
  model?: string | null;
  columns?: number;
};

const deviceKey = "pos.device";
const sessionKey = "pos.session";
const sequenceKey = "pos.sequence";
const printerKey = "pos.printer";

function storage(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

/** The key's value parsed as JSON; null when absent, unreadable or not JSON. */
export function readStoredJson<T = unknown>(key: string): T | null {
  try {
    const text = storage()?.getItem(key) ?? null;
    return text === null ? null : (JSON.parse(text) as T);
  } catch {
    return null;
  }
}

/** Stores the value as JSON; null removes the key. */
export function writeStoredJson(key: string, value: unknown): void {
  try {
    const store = storage();
    if (!store) return;
    if (value === null || value === undefined) store.removeItem(key);
    else store.setItem(key, JSON.stringify(value));
  } catch {
    // Full or blocked storage: the till works on without remembering.
  }
}

export function getPosDevice(): PosDevice | null {
  return readStoredJson<PosDevice>(deviceKey);
}

export function setPosDevice(device: PosDevice | null): void {
  writeStoredJson(deviceKey, device);
  keepTillRecords();
}

export function getPosSession(): PosSession | null {
  return readStoredJson<PosSession>(sessionKey);
}

export function setPosSession(session: PosSession | null): void {
  writeStoredJson(sessionKey, session);
  keepTillRecords();
}

export function getPosSequence(): number {
  const value = readStoredJson<unknown>(sequenceKey);
  return typeof value === "number" && Number.isFinite(value) ? value : 0;
}

export function setPosSequence(sequence: number): void {
  writeStoredJson(sequenceKey, sequence);
}

export function getPosPrinter(): PosPrinter | null {
  return readStoredJson<PosPrinter>(printerKey);
}

export function setPosPrinter(printer: PosPrinter | null): void {
  writeStoredJson(printerKey, printer);
}

/** Unpairs this device; the chosen receipt printer stays. */
export function forgetPosDevice(): void {
  writeStoredJson(deviceKey, null);
  writeStoredJson(sessionKey, null);
  writeStoredJson(sequenceKey, null);
  keepTillRecords();
}

/*
 * Local storage reaches the disk only some seconds after a write: a till killed in that time
 * would forget its pairing and its cashier, and could not sell offline after the restart. So
 * the pairing and the session are also written, strictly, to the till's database, and taken
 * back from there at start when local storage lost them.
 */
const RECORDS_KEY = "till-records";
type TillRecords = { device: PosDevice | null; session: PosSession | null };
let keeping: Promise<void> = Promise.resolve();
/** Counts the changes of pairing and session: a restore never undoes a change made meanwhile. */
let changes = 0;

function keepTillRecords(): void {
  changes += 1;
  const records: TillRecords = {
    device: readStoredJson<PosDevice>(deviceKey),
    session: readStoredJson<PosSession>(sessionKey),
  };
  keeping = keeping.then(async () => {
    try {
      await ensureRoomToStore();
      const db = await openPosDatabase();
      const tx = db.transaction("cache", "readwrite", { durability: "strict" });
      tx.done.catch(() => undefined);
      tx.store.put(records, RECORDS_KEY).catch(() => undefined);
      await tx.done;
    } catch {
      // Without the database the till remembers through local storage alone.
    }
  });
}

/** Resolves once the pairing and session as they are now are on the disk. */
export function tillRecordsKept(): Promise<void> {
  return keeping;
}

/**
 * Takes the pairing and the session back from the till's database when local storage lost
 * them (a kill soon after they changed); true when something was taken back.
 */
export async function restoreTillRecords(): Promise<boolean> {
  const before = changes;
  try {
    const db = await openPosDatabase();
    const kept = (await db.get("cache", RECORDS_KEY)) as TillRecords | undefined;
    if (!kept || changes !== before) return false;
    let restored = false;
    if (!getPosDevice() && kept.device) {
      writeStoredJson(deviceKey, kept.device);
      restored = true;
    }
    if (!getPosSession() && kept.session && kept.device?.secret === getPosDevice()?.secret) {
      writeStoredJson(sessionKey, kept.session);
      restored = true;
    }
    return restored;
  } catch {
    return false;
  }
}
