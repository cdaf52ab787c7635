import { queryOptions } from "@tanstack/react-query";
import { z } from "zod";
import { getJson } from "../../foundation/api/json";
import { permissionPresetSchema, permissionTemplateRowSchema } from "../permissions/permissionGrant";

const choiceSchema = z.object({ value: z.string(), label: z.string() });

const formOptionsAnswer = z.object({
  permissionMatrix: z.array(permissionTemplateRowSchema),
  presets: z.array(permissionPresetSchema).catch([]),
  genderOptions: z.array(choiceSchema).catch([]),
  weeklyCapacityOptions: z.array(choiceSchema).catch([]),
});

/** What the user, invitation and accountant forms offer: the permission template and its presets. */
export type CompanyUserFormOptions = z.infer<typeof formOptionsAnswer>;

export const companyUserFormOptionsKey = ["company-user-form-options"] as const;

export const companyUserFormOptionsQuery = () =>
  queryOptions({
    queryKey: companyUserFormOptionsKey,
    queryFn: () => getJson("/api/v1/company-users/form-options", formOptionsAnswer),
  });
