/** A copy of `bag` without `key`. */
export function withoutKey<T extends object>(bag: T, key: string): T {
  return Object.fromEntries(Object.entries(bag).filter(([name]) => name !== key)) as T;
}

/** A copy of `bag` with `key` set, or without it when `value` is undefined. */
export function withKey<T extends object>(bag: T, key: string, value: unknown): T {
  return value === undefined ? withoutKey(bag, key) : ({ ...bag, [key]: value } as T);
}
