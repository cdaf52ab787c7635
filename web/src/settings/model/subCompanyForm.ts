/** The new sub-company as typed; a country of null is the options' default until one is picked. */
export type SubCompanyDraft = {
  username: string;
  password: string;
  companyName: string;
  firstName: string;
  middleName: string;
  lastName: string;
  countryCode: string | null;
  street: string;
  city: string;
  postalCode: string;
  state: string;
  cocNumber: string;
};

export const emptySubCompany: SubCompanyDraft = {
  username: "",
  password: "",
  companyName: "",
  firstName: "",
  middleName: "",
  lastName: "",
  countryCode: null,
  street: "",
  city: "",
  postalCode: "",
  state: "",
  cocNumber: "",
};

export type FieldProblem = { key: string; text: string };

const blank = (value: string) => value.trim() === "";

/**
 * The fields that stop the request, each with its message. The password is refused only when
 * empty: the service judges passwords, blanks included.
 */
export function subCompanyProblems(draft: SubCompanyDraft): Record<string, FieldProblem> {
  const problems: Record<string, FieldProblem> = {};
  if (blank(draft.username))
    problems.username = { key: "validation.email_username_required", text: "Email/username is required." };
  if (draft.password === "")
    problems.password = { key: "validation.password_required", text: "Password is required." };
  if (blank(draft.companyName))
    problems.companyName = { key: "validation.company_name_required", text: "Company name is required." };
  if (blank(draft.firstName))
    problems.firstName = { key: "validation.first_name_required", text: "First name is required." };
  if (blank(draft.lastName))
    problems.lastName = { key: "validation.last_name_required", text: "Last name is required." };
  return problems;
}

/** The create request: every field as text, the default country when none was picked. */
export function subCompanyBody(draft: SubCompanyDraft, defaultCountry: string | null | undefined) {
  return { ...draft, countryCode: draft.countryCode ?? defaultCountry ?? "" };
}
