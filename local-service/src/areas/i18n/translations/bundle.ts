/** A language's texts by namespace, then by key. */
export type TranslationBundle = Partial<
  Record<"messages" | "validators" | "tooltip" | "flash" | "paragraph", Record<string, string>>
>;
