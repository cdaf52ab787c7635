// Search parameters are read on every navigation, the sign-in page's too, so their
// schemas are this small module rather than a schema library: each key has a reader
// that gives its value, or its fallback when the address holds something else.

/** How one search key is read; `input` only types what links may write for it. */
export type SearchField<TOutput, TInput = TOutput> = {
  read: (value: unknown) => TOutput;
  readonly input?: TInput;
};

// eslint-disable-next-line @typescript-eslint/no-explicit-any -- any field, whatever it reads
export type SearchShape = Record<string, SearchField<any, any>>;

type OutputOf<F> = F extends SearchField<infer TOutput, unknown> ? TOutput : never;
type InputOf<F> = F extends SearchField<unknown, infer TInput> ? TInput : never;
type Expand<T> = { [K in keyof T]: T[K] };

/** The values read: keys that may be missing are optional. */
export type SearchOutput<S extends SearchShape> = Expand<
  { [K in keyof S as undefined extends OutputOf<S[K]> ? never : K]: OutputOf<S[K]> } & {
    [K in keyof S as undefined extends OutputOf<S[K]> ? K : never]?: OutputOf<S[K]>;
  }
>;

/** What a link may write: every key is optional. */
export type SearchInput<S extends SearchShape> = { [K in keyof S]?: InputOf<S[K]> };

/** A route's search schema, in the form the router validates with. */
export type SearchSchema<S extends SearchShape> = {
  readonly shape: S;
  /** Type only: the router reads the link and page types from here. */
  readonly types: { input: SearchInput<S>; output: SearchOutput<S> };
  /** Reads the keys of the shape; other keys are dropped, and so are keys that read as nothing. */
  parse: (input: unknown) => SearchOutput<S>;
  /** The same schema with more keys (a key of `more` replaces one of the same name). */
  extend: <E extends SearchShape>(more: E) => SearchSchema<Omit<S, keyof E> & E>;
};

export function searchSchema<S extends SearchShape>(shape: S): SearchSchema<S> {
  return {
    shape,
    types: {} as SearchSchema<S>["types"],
    parse(input) {
      const given = typeof input === "object" && input !== null ? (input as Record<string, unknown>) : {};
      const output: Record<string, unknown> = {};
      for (const [key, field] of Object.entries(shape)) {
        const value: unknown = field.read(Object.hasOwn(given, key) ? given[key] : undefined);
        if (value !== undefined) output[key] = value;
      }
      return output as SearchOutput<S>;
    },
    extend<E extends SearchShape>(more: E) {
      return searchSchema({ ...shape, ...more } as Omit<S, keyof E> & E);
    },
  };
}

// Search values arrive parsed by the router (see `parseSearchValue`): "2" reads as the
// number 2 and "true" as a boolean, so text keys accept numbers too.

function asText(value: unknown): string | undefined {
  if (typeof value === "string") return value;
  if (typeof value === "number" && Number.isFinite(value)) return String(value);
  return undefined;
}

/** Optional text; a number reads as its digits. */
export function searchText(): SearchField<string | undefined, string | number> {
  return { read: asText };
}

/** Text with a fallback for a missing or unreadable value. */
export function searchTextOr(fallback: string): SearchField<string, string | number> {
  return { read: (value) => asText(value) ?? fallback };
}

/** A string (numbers are not taken) with a fallback. */
export function searchStringOr(fallback: string): SearchField<string, string> {
  return { read: (value) => (typeof value === "string" ? value : fallback) };
}

/** Optional text that is not blank. */
export function nonEmptySearchText(): SearchField<string | undefined, string | number> {
  return {
    read: (value) => {
      const text = asText(value);
      return text !== undefined && text.trim() !== "" ? text : undefined;
    },
  };
}

/** Optional flag from `true`/`false`, written as a boolean or as text. */
export function searchFlag(): SearchField<boolean | undefined, boolean | "true" | "false"> {
  return {
    read: (value) => {
      if (value === true || value === "true") return true;
      if (value === false || value === "false") return false;
      return undefined;
    },
  };
}

/** One of `choices`, or nothing. */
export function searchChoice<const T extends string>(choices: readonly T[]): SearchField<T | undefined, T> {
  return { read: (value) => choices.find((choice) => choice === value) };
}

/** One of `choices`, or `fallback`. */
export function searchChoiceOr<const T extends string>(
  choices: readonly T[],
  fallback: T,
): SearchField<T, T> {
  return { read: (value) => choices.find((choice) => choice === value) ?? fallback };
}

/** A whole number above zero, from a number or its text, or `fallback`. */
export function searchPositiveInt(fallback: number): SearchField<number, number | string> {
  return {
    read: (value) => {
      const number = Number(value);
      return Number.isInteger(number) && number > 0 ? number : fallback;
    },
  };
}

/** Optional list of texts; anything else is nothing. */
export function searchTextList(): SearchField<string[] | undefined, string[]> {
  return {
    read: (value) =>
      Array.isArray(value) && value.every((item) => typeof item === "string") ? [...value] : undefined,
  };
}
