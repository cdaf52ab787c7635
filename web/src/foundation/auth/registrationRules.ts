import { translate } from "../i18n/i18n";

export type RegistrationForm = {
  firstName: string;
  lastName: string;
  email: string;
  password: string;
  passwordConfirm: string;
};

export type RegistrationField = keyof RegistrationForm;

const EMAIL_SHAPE = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** The error of one field of the registration form, or null. */
export function registrationFieldError(form: RegistrationForm, field: RegistrationField): string | null {
  switch (field) {
    case "firstName":
      return form.firstName.trim() === ""
        ? translate("register.err_first_name", "First name is required.")
        : null;
    case "lastName":
      return form.lastName.trim() === ""
        ? translate("register.err_last_name", "Last name is required.")
        : null;
    case "email":
      if (form.email.trim() === "") return translate("register.err_email", "Email is required.");
      return EMAIL_SHAPE.test(form.email.trim())
        ? null
        : translate("register.err_email_invalid", "Enter a valid email address.");
    case "password":
      return form.password.length < 5
        ? translate("register.err_password", "Password must be at least 5 characters.")
        : null;
    case "passwordConfirm":
      return form.passwordConfirm !== form.password
        ? translate("register.err_password_match", "Passwords do not match.")
        : null;
  }
}

export const registrationFields: RegistrationField[] = [
  "firstName",
  "lastName",
  "email",
  "password",
  "passwordConfirm",
];

/** Every field's error; an empty object when the form may be sent. */
export function validateRegistration(form: RegistrationForm): Partial<Record<RegistrationField, string>> {
  const errors: Partial<Record<RegistrationField, string>> = {};
  for (const field of registrationFields) {
    const error = registrationFieldError(form, field);
    if (error !== null) errors[field] = error;
  }
  return errors;
}

/**
 * Splits a service's field errors into those a page shows beside its fields and the rest,
 * which join the general error so that no message is lost.
 */
export function placeFieldErrors(
  errors: Record<string, unknown>,
  shownFields: readonly string[],
): { fields: Record<string, string>; general: string | null } {
  const fields: Record<string, string> = {};
  const rest: string[] = [];
  for (const [field, value] of Object.entries(errors)) {
    const message = Array.isArray(value) ? value.filter((item) => typeof item === "string").join(" ") : value;
    if (typeof message !== "string" || message.trim() === "") continue;
    if (field !== "general" && shownFields.includes(field)) fields[field] = message;
    else if (field === "general") rest.unshift(message);
    else rest.push(message);
  }
  return { fields, general: rest.length > 0 ? rest.join(" ") : null };
}

/** Seconds until a moment in ms, rounded up and never below 0. */
export function secondsUntil(endMs: number, nowMs: number): number {
  return Math.max(0, Math.ceil((endMs - nowMs) / 1000));
}

/**
 * The verification link the inbox page may show: only an http(s) address of this client's own
 * origin, so that a link from elsewhere cannot send the visitor to another site.
 */
export function safeVerifyLink(link: string | null | undefined, ownOrigin: string): string | null {
  if (!link) return null;
  try {
    const url = new URL(link, ownOrigin);
    if ((url.protocol !== "http:" && url.protocol !== "https:") || url.origin !== ownOrigin) return null;
    return url.href;
  } catch {
    return null;
  }
}
