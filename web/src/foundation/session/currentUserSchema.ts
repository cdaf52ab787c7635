import { z } from "zod";

const id = z.union([z.string(), z.number()]);

const company = z.looseObject({
  id,
  name: z.string(),
  isActive: z.boolean().optional(),
  onThisSite: z.boolean().optional(),
  brandName: z.string().nullish(),
  viaPractice: z.boolean().optional(),
});

/** The signed-in user as GET /api/v1/me describes it; fields the service may add are kept. */
export const currentUserSchema = z.looseObject({
  firstName: z.string().nullish(),
  lastName: z.string().nullish(),
  email: z.string(),
  locale: z.string().nullish(),
  registerConfirmed: z.boolean(),
  verifyUrl: z.string().nullish(),
  hasCompany: z.boolean(),
  companies: z.array(company).default([]),
  permissions: z.array(z.string()).default([]),
  demoCompany: z
    .looseObject({
      available: z.boolean(),
      active: z.boolean(),
      joined: z.boolean().optional(),
      companyId: id.nullish(),
    })
    .nullish(),
  taxTerm: z.string().nullish(),
  taxRegime: z.string().nullish(),
  countryCode: z.string().nullish(),
  showReportsMenu: z.boolean().optional(),
  pendingInvitationCount: z.number().optional(),
  ownerId: id.nullish(),
  ownerContactId: id.nullish(),
});

export type CurrentUser = z.infer<typeof currentUserSchema>;
export type UserCompany = z.infer<typeof company>;
