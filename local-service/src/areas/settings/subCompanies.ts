import { fieldsBody, readBody } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { countries, countryDefaults, taxSystems, taxTerms } from "../auth/store.js";
import { addCompany, addRegisteredUser, companyOf, isEmailTaken, normalizeEmail } from "../users/store.js";
import { informationOf } from "./companyInformation.js";
import { permissionsOfRole } from "./companyUsersStore.js";
import { adminSession, companySession } from "../users/store.js";

type SubCompany = { id: number; parentId: number; accountNumber: string; email: string; phoneOffice: string };

const stateOptions: Record<string, Array<{ value: string; label: string }>> = {
  US: ["California", "Georgia", "New York", "Texas", "Washington"].map((state) => ({
    value: state,
    label: state,
  })),
  IN: [
    { value: "KA", label: "Karnataka" },
    { value: "MH", label: "Maharashtra" },
    { value: "TN", label: "Tamil Nadu" },
  ],
};

const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

let subCompanies: SubCompany[] = [];
let seeded = false;
let nextAccountNumber = 200101;

type NewSubCompany = {
  parentId: number;
  companyName: string;
  countryCode: string;
  username: string;
  password: string;
  firstName: string;
  lastName: string;
  phoneOffice: string;
  /** Master data of the new company: address and registration number. */
  information?: Record<string, string>;
};

function createSubCompany(fields: NewSubCompany): SubCompany {
  const regime = taxSystems[fields.countryCode]?.regime ?? "vat_eu";
  const company = addCompany({
    name: fields.companyName,
    countryCode: fields.countryCode,
    currency: countryDefaults[fields.countryCode]?.currency ?? "EUR",
    language: "en",
    taxRegime: regime,
    taxTerm: taxTerms[regime] ?? "VAT",
    state: "",
  });
  Object.assign(informationOf(company), fields.information, {
    email: fields.username || null,
    phoneOffice: fields.phoneOffice || null,
  });
  if (fields.username !== "") {
    const login = addRegisteredUser({
      email: fields.username,
      password: fields.password,
      firstName: fields.firstName,
      lastName: fields.lastName,
      confirmed: true,
    });
    login.companyIds = [company.id];
    login.permissions = permissionsOfRole("administrator");
  }
  const record = {
    id: company.id,
    parentId: fields.parentId,
    accountNumber: String(nextAccountNumber++),
    email: fields.username,
    phoneOffice: fields.phoneOffice,
  };
  subCompanies.push(record);
  return record;
}

/** The first demo company owns a sub-company with a login and an older one without an e-mail. */
function seed(): void {
  if (seeded) return;
  seeded = true;
  createSubCompany({
    parentId: 1,
    companyName: "Demo Trading Services BV",
    countryCode: "NL",
    username: "services@kestrane.test",
    password: "services-password",
    firstName: "Sam",
    lastName: "Services",
    phoneOffice: "+31 20 555 0199",
  });
  createSubCompany({
    parentId: 1,
    companyName: "Demo Trading Archive BV",
    countryCode: "NL",
    username: "",
    password: "",
    firstName: "",
    lastName: "",
    phoneOffice: "",
  });
}

const required: Array<[string, string]> = [
  ["username", "Email/username is required."],
  ["companyName", "Company name is required."],
  ["firstName", "First name is required."],
  ["lastName", "Last name is required."],
];

const text = (value: unknown) => (typeof value === "string" ? value : "");

/** Companies kept alongside the signed-in company's books, each with its first login. */
export const companyAdministrations: RouteModule = {
  name: "company-administrations",
  reset: () => {
    subCompanies = [];
    seeded = false;
    nextAccountNumber = 200101;
  },
  routes: [
    {
      method: "GET",
      path: "/api/v1/company-administrations",
      handler: (context) => {
        const session = adminSession(context);
        if (!session) return;
        seed();
        sendJson(context.response, 200, {
          companies: subCompanies
            .filter((record) => record.parentId === session.company.id)
            .map((record) => ({
              id: record.id,
              name: companyOf(record.id)?.name ?? null,
              accountNumber: record.accountNumber,
              phoneOffice: record.phoneOffice || null,
              email: record.email || null,
            })),
        });
      },
    },
    {
      method: "GET",
      path: "/api/v1/company-administrations/options",
      handler: (context) => {
        const session = companySession(context);
        if (!session) return;
        sendJson(context.response, 200, {
          defaultCountry: session.company.countryCode,
          countryOptions: countries,
          stateOptions: stateOptions[session.company.countryCode] ?? [],
        });
      },
    },
    {
      method: "POST",
      path: "/api/v1/company-administrations",
      handler: async (context) => {
        const session = adminSession(context);
        if (!session) return;
        seed();
        const body = await readBody(context.request, fieldsBody);
        const errors: Record<string, string> = {};
        for (const [field, message] of required) if (text(body[field]).trim() === "") errors[field] = message;
        const username = normalizeEmail(text(body.username));
        if (!errors.username && !emailPattern.test(username))
          errors.username = "Enter a valid email address.";
        else if (!errors.username && isEmailTaken(username))
          errors.username = "This email address is already in use.";
        const password = text(body.password);
        if (password === "") errors.password = "Password is required.";
        else if (password.trim() === "") errors.password = "A password of blanks only is not allowed.";
        const countryCode = text(body.countryCode);
        if (!countries.some((country) => country.value === countryCode))
          errors.countryCode = "Choose a country.";
        if (Object.keys(errors).length > 0) return sendJson(context.response, 422, { errors });
        const record = createSubCompany({
          parentId: session.company.id,
          companyName: text(body.companyName).trim(),
          countryCode,
          username,
          password: text(body.password),
          firstName: text(body.firstName).trim(),
          lastName: text(body.lastName).trim(),
          phoneOffice: "",
          information: {
            cocNumber: text(body.cocNumber),
            billingStreet: text(body.street),
            billingPostalCode: text(body.postalCode),
            billingCity: text(body.city),
            billingState: text(body.state),
            billingCountryCode: countryCode,
          },
        });
        sendJson(context.response, 201, { id: record.id, accountNumber: record.accountNumber });
      },
    },
  ],
};
