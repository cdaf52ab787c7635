import { z } from "zod";

/** The answer of both token refresh requests. */
export const refreshAnswer = z.looseObject({
  token: z.string().min(1).optional(),
  refresh_token: z.string().nullish(),
});

export type RefreshAnswer = z.infer<typeof refreshAnswer>;
