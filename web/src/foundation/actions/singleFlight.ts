/**
 * One run per key at a time: while a run of a key has not settled, a new call with the same
 * key gets that run's promise and starts nothing. Decided synchronously at the call, so two
 * presses in one frame send one request whatever the button's drawing says.
 */
export type SingleFlight = <R>(key: string, start: () => Promise<R>) => Promise<R>;

export function createSingleFlight(): SingleFlight {
  const running = new Map<string, Promise<unknown>>();
  return <R>(key: string, start: () => Promise<R>): Promise<R> => {
    const current = running.get(key);
    if (current !== undefined) return current as Promise<R>;
    // Filed before the start runs, so a call made from inside the start is already a repeat.
    let adopt!: (started: Promise<R>) => void;
    const flight = new Promise<R>((resolve) => {
      adopt = resolve;
    });
    running.set(key, flight);
    try {
      adopt(start());
    } catch (error) {
      adopt(Promise.reject(error instanceof Error ? error : new Error(String(error))));
    }
    const forget = () => {
      if (running.get(key) === flight) running.delete(key);
    };
    flight.then(forget, forget);
    return flight;
  };
}

const objectIds = new WeakMap<object, number>();
let nextObjectId = 1;

function identityOf(value: object): string {
  let id = objectIds.get(value);
  if (id === undefined) {
    id = nextObjectId++;
    objectIds.set(value, id);
  }
  return `#${id}`;
}

function isPlain(value: object): boolean {
  const prototype: unknown = Object.getPrototypeOf(value);
  return prototype === Object.prototype || prototype === null || Array.isArray(value);
}

/**
 * The key of a call's variables: equal plain data gives equal keys (keys sorted); anything
 * else (a file, form data, an event) counts by identity, so two different files are two runs.
 */
export function flightKey(variables: unknown): string {
  if (variables === undefined) return "";
  return JSON.stringify(variables, (_name, value: unknown) => {
    if (value === null || typeof value !== "object") return value;
    if (!isPlain(value)) return identityOf(value);
    if (Array.isArray(value)) return value;
    const record = value as Record<string, unknown>;
    return Object.fromEntries(
      Object.keys(record)
        .sort()
        .map((name) => [name, record[name]]),
    );
  });
}
