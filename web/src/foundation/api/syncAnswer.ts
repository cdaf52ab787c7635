import { z } from "zod";

/** The answer of the reference sync: the kinds that changed and the next cursor. */
export const syncAnswer = z.looseObject({
  changed: z.array(z.string()).default([]),
  cursor: z.string().nullish(),
});

export type SyncAnswer = z.infer<typeof syncAnswer>;
