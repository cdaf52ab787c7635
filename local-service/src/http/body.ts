import type { IncomingMessage } from "node:http";
import { z } from "zod";
import { readJson, RequestBodyError } from "./respond.js";

const INVALID_BODY = "The request body is not valid.";

/**
 * How a refused body is answered: `{ message }`; `{ error }`; or by field as the forms read it,
 * `{ errors: { field: [text] } }` ("fieldLists") or `{ errors: { field: text } }` ("fieldTexts"),
 * with the first text per top-level field and problems of the body as a whole under "body".
 */
export type BodyAnswer = "message" | "error" | "fieldLists" | "fieldTexts";

export type ReadBodyOptions = {
  /** The status of a body the schema refuses; 400 unless the area answers another. */
  status?: number;
  limit?: number;
  answer?: BodyAnswer;
  /** The text for a problem the schema names none for; "The request body is not valid." by default. */
  message?: string;
};

type Problem = { path: PropertyKey[]; message: string };

function answerOf(form: BodyAnswer, message: string, issues: Problem[]): unknown {
  if (form === "message") return { message };
  if (form === "error") return { error: message };
  const errors: Record<string, string | string[]> = {};
  for (const issue of issues) {
    const field = issue.path.length > 0 ? String(issue.path[0]) : "body";
    errors[field] ??= form === "fieldLists" ? [issue.message] : issue.message;
  }
  return { errors };
}

/**
 * Reads a JSON request body with its schema; an empty body reads as `{}`. A body the
 * schema refuses is answered with `status` and the message of its first problem, so a
 * schema names the texts the service answers with; a problem the schema gives no text
 * for answers `message`. A body too large or not JSON keeps its
 * own status and text, in the same form.
 */
export async function readBody<S extends z.ZodType>(
  request: IncomingMessage,
  schema: S,
  options: ReadBodyOptions = {},
): Promise<z.output<S>> {
  const form = options.answer ?? "message";
  let body: unknown;
  try {
    body = await readJson(request, options.limit);
  } catch (error) {
    if (!(error instanceof RequestBodyError) || form === "message") throw error;
    const problem = { path: [], message: error.message };
    throw new RequestBodyError(error.status, error.message, answerOf(form, error.message, [problem]));
  }
  const fallback = options.message ?? INVALID_BODY;
  const parsed = schema.safeParse(body ?? {}, { error: () => fallback });
  if (parsed.success) return parsed.data;
  const message = parsed.error.issues[0]?.message ?? fallback;
  const status = options.status ?? 400;
  if (form === "message") throw new RequestBodyError(status, message);
  throw new RequestBodyError(status, message, answerOf(form, message, parsed.error.issues));
}

/** A text field: left out or null reads as "", any other kind of value is refused. */
export const textField = z
  .string()
  .nullish()
  .transform((value) => value ?? "");

/** A body of named fields that the area's own form reader checks one by one. */
export const fieldsBody = z.record(z.string(), z.unknown(), { error: "Send the fields as an object." });
