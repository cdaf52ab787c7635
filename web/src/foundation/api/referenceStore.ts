import { referenceDatabaseName } from "../../brands/brand";

export type ReferenceCacheEntry = {
  key: string;
  ownerId: string;
  body: unknown;
  fetchedAt: number;
};

const STORE = "reference";
const OWNER_INDEX = "ownerId";

let database: Promise<IDBDatabase> | null = null;

function requestResult<T>(request: IDBRequest<T>, transaction: IDBTransaction): Promise<T> {
  return new Promise((resolve, reject) => {
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error ?? new Error("IndexedDB request failed"));
    transaction.onabort = () => reject(transaction.error ?? new Error("IndexedDB aborted"));
  });
}

function openDatabase(): Promise<IDBDatabase> {
  return new Promise((resolve, reject) => {
    if (typeof indexedDB === "undefined") {
      reject(new Error("IndexedDB unavailable"));
      return;
    }
    const request = indexedDB.open(referenceDatabaseName, 1);
    request.onupgradeneeded = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains(STORE)) {
        db.createObjectStore(STORE, { keyPath: "key" }).createIndex(OWNER_INDEX, OWNER_INDEX, {
          unique: false,
        });
      }
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error ?? new Error("IndexedDB open failed"));
  });
}

/** The database, opened once per page; a failed open stays failed until the page reloads. */
function db(): Promise<IDBDatabase> {
  database ??= openDatabase();
  return database;
}

async function inStore<T>(
  mode: IDBTransactionMode,
  run: (store: IDBObjectStore) => IDBRequest<T>,
): Promise<T> {
  const transaction = (await db()).transaction(STORE, mode);
  return requestResult(run(transaction.objectStore(STORE)), transaction);
}

export async function readEntry(key: string): Promise<ReferenceCacheEntry | undefined> {
  return inStore("readonly", (store) => store.get(key) as IDBRequest<ReferenceCacheEntry | undefined>);
}

export async function writeEntry(entry: ReferenceCacheEntry): Promise<void> {
  await inStore("readwrite", (store) => store.put(entry));
}

export async function deleteEntry(key: string): Promise<void> {
  await inStore("readwrite", (store) => store.delete(key));
}

export async function keysOfOwner(ownerId: string): Promise<string[]> {
  const keys = await inStore("readonly", (store) => store.index(OWNER_INDEX).getAllKeys(ownerId));
  return keys.map(String);
}

export async function deleteEntriesOfOwner(ownerId: string): Promise<void> {
  const keys = await keysOfOwner(ownerId);
  if (keys.length === 0) return;
  const transaction = (await db()).transaction(STORE, "readwrite");
  const store = transaction.objectStore(STORE);
  await Promise.all(keys.map((key) => requestResult(store.delete(key), transaction)));
}

/** Forgets the open database (tests start each case from a new one). */
export function closeReferenceDatabase(): void {
  void database?.then((open) => open.close()).catch(() => undefined);
  database = null;
}
