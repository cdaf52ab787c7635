import { toApiUrl } from "../api/apiOrigin";

/** The error of a failed service answer: a message for the user and the status. */
export class ServiceRequestError extends Error {
  override readonly name = "ServiceRequestError";
  readonly status: number;

  constructor(message: string, status: number) {
    super(message);
    this.status = status;
  }
}

/** GET of a service path, answered as the raw response. */
export function serviceGet(path: string): Promise<Response> {
  return fetch(toApiUrl(path), { method: "GET" });
}

/** The error of a failed answer: the body's message when it has one, else the fallback. */
export async function readServiceError(response: Response, fallback: string): Promise<ServiceRequestError> {
  let message = "";
  try {
    const body: unknown = await response.json();
    if (body !== null && typeof body === "object") {
      const fields = body as Record<string, unknown>;
      const text = [fields.error, fields.message, fields.detail, fields.title].find(
        (value): value is string => typeof value === "string" && value.trim() !== "",
      );
      message = text?.trim() ?? "";
    }
  } catch {
    message = "";
  }
  return new ServiceRequestError(message || fallback, response.status);
}
