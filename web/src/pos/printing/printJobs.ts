import { getPosPrinter, setPosPrinter, type PosPrinter } from "../till/tillDevice";
import { PrinterError, withCause } from "./printerError";
import {
  choosePrinter,
  reopenPrinter,
  targetKey,
  type OpenPrinter,
  type PrintTarget,
} from "./printerTransports";

/** The one open printer connection of this page, and the tail of its job queue. */
let openPrinter: OpenPrinter | null = null;
let queueTail: Promise<unknown> = Promise.resolve();

/** Closes and forgets the open connection; errors are ignored. */
export async function closePrinter(): Promise<void> {
  const closing = openPrinter;
  openPrinter = null;
  if (closing) await closing.close().catch(() => {});
}

async function writeToPrinter(target: PrintTarget, bytes: Uint8Array): Promise<void> {
  if (openPrinter && openPrinter.key !== targetKey(target)) await closePrinter();
  openPrinter ??= await reopenPrinter(target, getPosPrinter());
  try {
    await openPrinter.write(bytes);
    return;
  } catch {
    // One retry on a fresh connection, from the first byte.
    await closePrinter();
  }
  try {
    openPrinter = await reopenPrinter(target, getPosPrinter());
    await openPrinter.write(bytes);
  } catch (error) {
    await closePrinter();
    if (error instanceof PrinterError && error.code !== "failed") throw error;
    throw withCause("The printer did not print", error);
  }
}

/** Queues one print job after the ones before it; resolves once its bytes were written. */
export function printBytes(target: PrintTarget, bytes: Uint8Array): Promise<void> {
  const job = queueTail.then(() => writeToPrinter(target, bytes));
  queueTail = job.catch(() => {});
  return job;
}

/** Asks the user for the printer of the target and keeps it open for the next jobs. */
export async function connectPrinter(target: PrintTarget): Promise<void> {
  await closePrinter();
  const { open, stored } = await choosePrinter(target);
  setPosPrinter(stored);
  openPrinter = open;
}

export async function storeNetworkPrinter(printer: PosPrinter): Promise<void> {
  await closePrinter();
  setPosPrinter({ ...printer, connection: "network" });
}

/** Characters per line: the stored network printer's width, else the register's. */
export function charactersPerLine(registerColumns: number): number {
  return getPosPrinter()?.columns ?? registerColumns;
}
