import { translate } from "../i18n/i18n";

/** The error of a failed service call: a message for the user and the HTTP status. */
export class ApiRequestError extends Error {
  override readonly name = "ApiRequestError";
  readonly status: number;

  constructor(message: string, status: number) {
    super(message);
    this.status = status;
  }
}

/** Fixed sentences by status, in the current language, used when neither the body nor the caller gives a message. */
export function statusSentence(status: number): string {
  if (status === 400 || status === 422) {
    return translate("message.status_invalid", "Some details need fixing before this can be saved.");
  }
  if (status === 403) return translate("message.status_forbidden", "You don’t have permission to do that.");
  if (status === 404) {
    return translate(
      "message.status_not_found",
      "We couldn’t find what you were looking for — it may have been removed.",
    );
  }
  if (status === 409) {
    return translate(
      "message.status_conflict",
      "This conflicts with existing data. Refresh the page and try again.",
    );
  }
  if (status === 413) {
    return translate("message.status_too_large", "This is too large to send. Choose a smaller file.");
  }
  if (status === 429) {
    return translate("message.status_too_many", "Too many requests in a row — wait a moment and try again.");
  }
  if (status >= 500) {
    return translate(
      "message.status_server",
      "Something went wrong on our end. Please try again in a moment.",
    );
  }
  return translate("message.status_other", "That didn’t work. Please try again.");
}

const MESSAGE_FIELDS = ["error", "message", "detail", "title"] as const;
const STARTS_WITH_HTTP = /^HTTP\b/i;

/** The texts of an `errors` object, lists flattened one level, trimmed and joined by a blank. */
export function joinErrorTexts(errors: unknown): string {
  if (errors === null || typeof errors !== "object" || Array.isArray(errors)) return "";
  return Object.values(errors)
    .flatMap((value: unknown) => (Array.isArray(value) ? value : [value]))
    .filter((value): value is string => typeof value === "string" && value.trim() !== "")
    .map((text) => text.trim())
    .join(" ");
}

function bodyMessage(body: unknown): string {
  if (body === null || typeof body !== "object") return "";
  const fields = body as Record<string, unknown>;
  const field = MESSAGE_FIELDS.find((name) => fields[name] !== undefined && fields[name] !== null);
  const candidate = field === undefined ? undefined : fields[field];
  if (typeof candidate === "string" && candidate.trim() !== "" && !STARTS_WITH_HTTP.test(candidate.trim())) {
    return candidate.trim();
  }
  return joinErrorTexts(fields.errors);
}

/** Builds the error of a failed answer from its already parsed body (or null). */
export function toApiError(response: Response, body: unknown, fallbackMessage?: string): ApiRequestError {
  const message = bodyMessage(body);
  if (message !== "") return new ApiRequestError(message, response.status);
  if (fallbackMessage) return new ApiRequestError(fallbackMessage, response.status);
  return new ApiRequestError(statusSentence(response.status), response.status);
}

/** Reads the JSON body of a failed answer (anything else counts as no body) into its error. */
export async function readApiError(response: Response, fallbackMessage?: string): Promise<ApiRequestError> {
  let body: unknown = null;
  try {
    body = await response.json();
  } catch {
    body = null;
  }
  return toApiError(response, body, fallbackMessage);
}

/** True for the error of an answer 404; detail pages then show the record-not-found page. */
export function isNotFound(error: unknown): boolean {
  return error instanceof ApiRequestError && error.status === 404;
}
