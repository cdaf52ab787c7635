import { accountOwners } from "../accounts/store.js";

/** A person the demo company deals with, as the service keeps it. */
export type StoredContact = {
  id: number;
  accountId: number | null;
  firstName: string | null;
  middleName: string | null;
  lastName: string | null;
  nickName: string | null;
  salutation: string | null;
  title: string | null;
  gender: string | null;
  email: string | null;
  emailCc: string | null;
  phoneOffice: string | null;
  phoneMobile: string | null;
  phoneHome: string | null;
  phoneOther: string | null;
  role: string | null;
  jobTitle: string | null;
  department: string | null;
  reportsToId: number | null;
  assistantName: string | null;
  assistantPhone: string | null;
  leadSource: string | null;
  lifecycleStage: string | null;
  assignedToId: string | null;
  description: string | null;
  isPrimary: boolean;
  isFavorite: boolean;
  createdOn: string;
  /** In the recycle bin: out of lists and pickers until restored. */
  deleted: boolean;
};

/** A link between a contact and an account besides its own. */
export type StoredRelation = {
  accountId: number;
  contactId: number;
  relationRole: string | null;
  isActive: boolean;
};

export const relationRoles = [
  "decision_maker",
  "billing",
  "technical",
  "signatory",
  "influencer",
  "user",
  "other",
] as const;

/** The option lists of the contact form; `managers` is filled per request. */
export const contactOptionLists = {
  genders: [
    { value: "female", label: "Female" },
    { value: "male", label: "Male" },
    { value: "other", label: "Other" },
  ],
  salutations: [
    { value: "mr", label: "Mr." },
    { value: "ms", label: "Ms." },
    { value: "mrs", label: "Mrs." },
    { value: "dr", label: "Dr." },
  ],
  titles: [
    { value: "prof", label: "Prof." },
    { value: "ing", label: "Ing." },
  ],
  leadSources: [
    { value: "website", label: "Website" },
    { value: "referral", label: "Referral" },
    { value: "trade_show", label: "Trade show" },
  ],
  lifecycleStages: [
    { value: "lead", label: "Lead" },
    { value: "prospect", label: "Prospect" },
    { value: "customer", label: "Customer" },
  ],
  users: accountOwners,
};

/** A contact with only the given fields set beside its defaults. */
export function contact(fields: Partial<StoredContact> & Pick<StoredContact, "id">): StoredContact {
  return {
    accountId: null,
    firstName: null,
    middleName: null,
    lastName: null,
    nickName: null,
    salutation: null,
    title: null,
    gender: null,
    email: null,
    emailCc: null,
    phoneOffice: null,
    phoneMobile: null,
    phoneHome: null,
    phoneOther: null,
    role: null,
    jobTitle: null,
    department: null,
    reportsToId: null,
    assistantName: null,
    assistantPhone: null,
    leadSource: null,
    lifecycleStage: null,
    assignedToId: null,
    description: null,
    isPrimary: false,
    isFavorite: false,
    createdOn: "2026-01-05",
    deleted: false,
    ...fields,
  };
}

const firstNames = [
  "Anna",
  "Bram",
  "Chloe",
  "Dev",
  "Elif",
  "Felix",
  "Grace",
  "Hugo",
  "Isha",
  "Jonas",
  "Kira",
];
const lastNames = ["Smit", "Kaur", "Novak", "Brown", "Rossi", "Tanaka", "Weber", "Dubois", "Patel"];
const departments = ["Finance", "Purchasing", "Sales", "Operations"];
const jobTitles = ["Buyer", "Controller", "Owner", "Account manager", "Office manager"];

/** The demo company's contacts: most belong to one of the sixty accounts, some to none. */
export function contactSeed(): StoredContact[] {
  const result: StoredContact[] = [];
  for (let index = 0; index < 120; index += 1) {
    const id = index + 1;
    const firstName = firstNames[index % firstNames.length] ?? null;
    const lastName = lastNames[Math.floor(index / 3) % lastNames.length] ?? null;
    const accountId = index < 100 ? (index % 60) + 1 : null;
    result.push(
      contact({
        id,
        accountId,
        firstName,
        lastName,
        salutation: index % 2 === 0 ? "ms" : "mr",
        email: `${(firstName ?? "").toLowerCase()}.${(lastName ?? "").toLowerCase()}${id}@contacts.example`,
        phoneOffice: `+31 20 555 ${String(1000 + id)}`,
        phoneMobile: index % 4 === 3 ? null : `+31 6 1234 ${String(5000 + id)}`,
        role: index % 5 === 0 ? "Decision maker" : null,
        jobTitle: jobTitles[index % jobTitles.length] ?? null,
        department: departments[index % departments.length] ?? null,
        assignedToId: index % 3 === 0 ? "1" : index % 3 === 1 ? "2" : null,
        isPrimary: index < 60,
        isFavorite: index % 11 === 0,
        createdOn: `2026-${String((index % 12) + 1).padStart(2, "0")}-${String((index % 27) + 1).padStart(2, "0")}`,
      }),
    );
  }
  return result;
}

/** Links of contacts to accounts besides their own: every seventh contact, with the roles in turn. */
export function relationSeed(): StoredRelation[] {
  const result: StoredRelation[] = [];
  for (let index = 0; index < 120; index += 7) {
    result.push({
      contactId: index + 1,
      accountId: ((index + 30) % 60) + 1,
      relationRole: index % 3 === 2 ? null : (relationRoles[index % relationRoles.length] ?? null),
      isActive: index % 4 !== 1,
    });
  }
  return result;
}
