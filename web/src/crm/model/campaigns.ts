import type { CampaignForm } from "../api/mailing";

export const emptyCampaignForm: CampaignForm = {
  name: "",
  subject: "",
  fromEmail: "",
  fromName: "",
  listId: "",
  emailDesignId: "",
  preHeader: "",
  schedule: "",
  status: "",
  scheduleTimezone: "",
  scheduleTime: "",
};

/** Whether the working copy holds edits the service has not stored yet. */
export function hasUnsavedChanges(working: CampaignForm, loaded: CampaignForm): boolean {
  return (Object.keys(emptyCampaignForm) as Array<keyof CampaignForm>).some(
    (key) => working[key] !== loaded[key],
  );
}

export type StatKey = "sent" | "delivered" | "opened" | "clicked" | "bounced" | "unsubscribed";

/** A counting column's CSV cell: the number, empty for a campaign that has no statistics. */
export function statCsv(stats: Record<StatKey, number> | null, key: StatKey): string {
  return stats ? String(stats[key]) : "";
}
