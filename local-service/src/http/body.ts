import type { IncomingMessage } from "node:http";
import type { z } from "zod";
import { readJson, RequestBodyError } from "./respond.js";

/**
 * Reads a JSON request body with its schema; an empty body reads as `{}`. A body the
 * schema refuses is answered with `status` and the message of its first problem, so a
 * schema names the texts the service answers with.
 */
export async function readBody<S extends z.ZodType>(
  request: IncomingMessage,
  schema: S,
  options: { status?: number; limit?: number } = {},
): Promise<z.output<S>> {
  const body = await readJson(request, options.limit);
  const parsed = schema.safeParse(body ?? {});
  if (parsed.success) return parsed.data;
  const message = parsed.error.issues[0]?.message ?? "The request body is not valid.";
  throw new RequestBodyError(options.status ?? 400, message);
}
