import { useCallback, useState } from "react";
import type { z } from "zod";
import { toApiError } from "./apiError";
import { parseAnswer, sendJson } from "./json";

/** A refused write: the service's message, the status and, for a 422, its errors by field. */
export class FieldErrorsError extends Error {
  override readonly name = "FieldErrorsError";
  constructor(
    message: string,
    readonly status: number,
    readonly fieldErrors: Record<string, string>,
  ) {
    super(message);
  }
}

/** The `errors` object of an answer as one text per field (lists joined by a blank). */
export function fieldErrorsOf(body: unknown): Record<string, string> {
  if (body === null || typeof body !== "object") return {};
  const errors = (body as { errors?: unknown }).errors;
  if (errors === null || typeof errors !== "object" || Array.isArray(errors)) return {};
  const result: Record<string, string> = {};
  for (const [field, value] of Object.entries(errors)) {
    const text = Array.isArray(value) ? value.filter((item) => typeof item === "string").join(" ") : value;
    if (typeof text === "string" && text.trim() !== "") result[field] = text.trim();
  }
  return result;
}

/** A signed-in JSON write read with `schema`; a refusal throws a `FieldErrorsError`. */
export async function writeWithFieldErrors<S extends z.ZodType>(
  method: string,
  path: string,
  body: unknown,
  schema: S,
): Promise<z.output<S>> {
  const response = await sendJson(method, path, body);
  const answer: unknown = await response.json().catch(() => null);
  if (!response.ok) {
    const error = toApiError(response, answer);
    throw new FieldErrorsError(
      error.message,
      response.status,
      response.status === 422 ? fieldErrorsOf(answer) : {},
    );
  }
  return parseAnswer(schema, answer, response.status);
}

/** The field errors of a failed save; none for any other failure. */
export function fieldErrorsOfFailure(error: unknown): Record<string, string> {
  return error instanceof FieldErrorsError ? error.fieldErrors : {};
}

export type SaveErrors = {
  /** The service's errors by field of the last refused save. */
  errors: Record<string, string>;
  /** The message of the last failure that named no field, else null. */
  failure: string | null;
  /** Forgets both, as a new save starts. */
  clear: () => void;
  /** Forgets the error of one field, as its value changes. */
  clearField: (field: string) => void;
  /** Files a failed save: a 422's errors under their fields, any other failure as its message (else
   * `fallback`), which it also returns so the form can announce it. */
  fail: (error: Error, fallback: string) => string | null;
};

/** The error state of a form that saves through `writeWithFieldErrors`. */
export function useSaveErrors(): SaveErrors {
  const [errors, setErrors] = useState<Record<string, string>>({});
  const [failure, setFailure] = useState<string | null>(null);
  const clear = useCallback(() => {
    setErrors({});
    setFailure(null);
  }, []);
  const clearField = useCallback(
    (field: string) =>
      setErrors((current) => {
        if (!(field in current)) return current;
        const { [field]: _dropped, ...rest } = current;
        return rest;
      }),
    [],
  );
  const fail = useCallback((error: Error, fallback: string) => {
    const fieldErrors = fieldErrorsOfFailure(error);
    if (Object.keys(fieldErrors).length > 0) {
      setErrors(fieldErrors);
      return null;
    }
    const message = error.message || fallback;
    setFailure(message);
    return message;
  }, []);
  return { errors, failure, clear, clearField, fail };
}
