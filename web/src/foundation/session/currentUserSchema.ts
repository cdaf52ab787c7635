import { z } from "zod";

const id = z.union([z.string(), z.number()]);

/** A text the client can do without: null, missing or of another type reads as nothing. */
const optionalText = z.string().nullish().catch(null);

const company = z.looseObject({
  id,
  name: z
    .string()
    .nullish()
    .catch(null)
    .transform((name) => name ?? ""),
  isActive: z.boolean().optional().catch(undefined),
  onThisSite: z.boolean().optional().catch(undefined),
  brandName: optionalText,
  viaPractice: z.boolean().optional().catch(undefined),
});

/** Items that fail their schema are left out instead of failing the whole list. */
function lenientList<T extends z.ZodType>(item: T) {
  return z
    .array(z.unknown())
    .nullish()
    .catch(null)
    .transform((items) =>
      (items ?? []).flatMap((entry) => {
        const parsed = item.safeParse(entry);
        return parsed.success ? [parsed.data as z.output<T>] : [];
      }),
    );
}

/**
 * The signed-in user as GET /api/v1/me describes it; fields the service may add are kept. Only
 * what decides where the user may go must have its type (e-mail, confirmation, company); every
 * other field tolerates nulls and odd values, so one odd field never loses the whole user.
 */
export const currentUserSchema = z.looseObject({
  firstName: optionalText,
  lastName: optionalText,
  email: z.string(),
  locale: optionalText,
  registerConfirmed: z.boolean(),
  verifyUrl: optionalText,
  hasCompany: z.boolean(),
  companies: lenientList(company),
  permissions: lenientList(z.string()),
  demoCompany: z
    .looseObject({
      available: z.boolean(),
      active: z.boolean(),
      joined: z.boolean().optional(),
      companyId: id.nullish(),
    })
    .nullish()
    .catch(null),
  taxTerm: optionalText,
  taxRegime: optionalText,
  countryCode: optionalText,
  showReportsMenu: z.boolean().optional().catch(undefined),
  pendingInvitationCount: z.number().optional().catch(undefined),
  ownerId: id.nullish().catch(null),
  ownerContactId: id.nullish().catch(null),
});

export type CurrentUser = z.infer<typeof currentUserSchema>;
export type UserCompany = z.infer<typeof company>;
