/** A translation function: key, default text and the values its placeholders take. */
export type Translate = (key: string, defaultText: string, values?: Record<string, unknown>) => string;
