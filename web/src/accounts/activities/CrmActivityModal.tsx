import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { recordRoot } from "../../foundation/api/recordKeys";
import { RecordDialog } from "../../foundation/scaffold/RecordDialog";
import {
  activityOptionsQuery,
  noActivityOptions,
  useSaveActivity,
  type ActivityOptions,
} from "../api/crmActivities";
import { localInputToWire, wireToLocalInput } from "../model/activityDates";
import { activityKindInfo, type ActivityItem, type ActivityKind } from "../model/activityKinds";

export type CrmActivityModalProps = {
  onHide: () => void;
  crmType: ActivityKind;
  dateField: string;
  accountId: string;
  /** The contact a new activity starts with, or null. */
  accountContactId: string | null;
  /** The contact whose dashboard shows the dialog. */
  contactId?: string;
  /** The account's contacts to choose from; without them no contact choice shows. */
  contactOptions?: Array<{ id: string; label: string }>;
  /** The activity to edit, or null to log a new one. */
  item: ActivityItem | null;
  onSaved?: () => void;
};

type Draft = { date: string; notes: string; contact: string; fields: Record<string, string> };

const MAX_NOTES = 5000;

function draftOf(
  kind: ActivityKind,
  dateField: string,
  item: ActivityItem | null,
  accountContactId: string | null,
): Draft {
  const fields: Record<string, string> = {};
  for (const field of activityKindInfo[kind].fields) {
    const value = item?.[field.name];
    fields[field.name] = typeof value === "string" ? value : "";
  }
  const itemContact = item?.accountContactId;
  return {
    date: wireToLocalInput(typeof item?.[dateField] === "string" ? (item[dateField] as string) : null),
    notes: typeof item?.notes === "string" ? item.notes : "",
    contact:
      itemContact !== null && itemContact !== undefined && itemContact !== ""
        ? String(itemContact)
        : (accountContactId ?? ""),
    fields,
  };
}

/** Logs a call, e-mail, meeting or message against an account, or edits one. */
export function CrmActivityModal({
  onHide,
  crmType,
  dateField,
  accountId,
  accountContactId,
  contactId,
  contactOptions,
  item,
  onSaved,
}: CrmActivityModalProps) {
  const { t } = useTranslation();
  const queryClient = useQueryClient();
  const info = activityKindInfo[crmType];
  const hasChoices = info.fields.some((field) => field.choice);
  const options = useQuery({ ...activityOptionsQuery(), enabled: hasChoices });
  const save = useSaveActivity(contactId);
  const [draft, setDraft] = useState<Draft>(() => draftOf(crmType, dateField, item, accountContactId));
  const [error, setError] = useState<Error | null>(null);
  // Another item or kind starts the dialog afresh; a new default contact alone keeps what the
  // user typed.
  const [shownFor, setShownFor] = useState({ item, crmType });
  if (shownFor.item !== item || shownFor.crmType !== crmType) {
    setShownFor({ item, crmType });
    setDraft(draftOf(crmType, dateField, item, accountContactId));
    setError(null);
  }

  const choiceList = (name: string) =>
    (options.data ?? noActivityOptions)[name as keyof ActivityOptions] ?? [];
  const date = localInputToWire(draft.date);

  const submit = () => {
    const body = {
      accountId,
      accountContactId: contactOptions ? draft.contact || null : accountContactId,
      date,
      notes: draft.notes.trim() === "" ? null : draft.notes,
      ...draft.fields,
    };
    setError(null);
    save.mutate(
      { kind: crmType, id: item?.id ?? null, body },
      {
        onSuccess: async () => {
          if (onSaved) onSaved();
          else if (contactId)
            await queryClient.invalidateQueries({ queryKey: recordRoot("contacts", contactId) });
          onHide();
        },
        onError: setError,
      },
    );
  };

  const title = `${item ? t("label.edit", "Edit") : t("label.log", "Log")} ${t(info.titleKey, info.title)}`;
  return (
    <RecordDialog
      title={title}
      onClose={onHide}
      onSave={submit}
      saving={save.isPending}
      pendingLabel={t("label.saving", "Saving…")}
      saveDisabled={date === ""}
      error={error}
    >
      {contactOptions && (
        <FormField label={t("label.contact", "Contact")}>
          <NativeSelect
            value={draft.contact}
            onChange={(contact) => setDraft((current) => ({ ...current, contact }))}
            options={contactOptions.map((option) => ({ value: option.id, label: option.label }))}
            placeholder={t("label.no_contact_option", "— No contact —")}
          />
        </FormField>
      )}
      <FormField label={t("label.date_time", "Date & time")} required>
        <Input
          type="datetime-local"
          value={draft.date}
          onChange={(event) => setDraft((current) => ({ ...current, date: event.target.value }))}
        />
      </FormField>
      {info.fields.map((field) => (
        <FormField key={field.name} label={t(field.labelKey, field.label)}>
          {field.choice ? (
            <NativeSelect
              value={draft.fields[field.name] ?? ""}
              onChange={(value) =>
                setDraft((current) => ({ ...current, fields: { ...current.fields, [field.name]: value } }))
              }
              options={choiceList(field.name)}
              placeholder={t("label.select_placeholder", "— Select —")}
            />
          ) : (
            <Input
              value={draft.fields[field.name] ?? ""}
              onChange={(event) =>
                setDraft((current) => ({
                  ...current,
                  fields: { ...current.fields, [field.name]: event.target.value },
                }))
              }
            />
          )}
        </FormField>
      ))}
      <FormField label={t("label.notes", "Notes")}>
        <Textarea
          rows={5}
          maxLength={MAX_NOTES}
          value={draft.notes}
          onChange={(event) => setDraft((current) => ({ ...current, notes: event.target.value }))}
        />
      </FormField>
    </RecordDialog>
  );
}
