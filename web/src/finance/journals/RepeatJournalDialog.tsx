import { useState, type FormEvent } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { Switch } from "../../foundation/ui/Switch";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { recurringNextDate, type Frequency } from "../model/recurringNextDate";
import {
  frequencies,
  useCreateRecurringJournal,
  type RecurringJournalCreated,
} from "./api/recurringJournals";
import { useFrequencyLabels } from "./frequencyLabel";

export type RepeatJournalDialogProps = {
  entryId: string | number;
  /** YYYY-MM-DD */
  entryDate: string;
  entryDescription: string | null;
  onDone: (created: RecurringJournalCreated) => void;
  onCancel: () => void;
};

/** Starts repeating a posted manual entry every period. */
export function RepeatJournalDialog({
  entryId,
  entryDate,
  entryDescription,
  onDone,
  onCancel,
}: RepeatJournalDialogProps) {
  const { t } = useTranslation();
  const labels = useFrequencyLabels();
  const create = useCreateRecurringJournal();
  const [name, setName] = useState((entryDescription ?? "").slice(0, 150));
  const [frequency, setFrequency] = useState<Frequency>("monthly");
  const [startDate, setStartDate] = useState(() => recurringNextDate(entryDate, "monthly", 1));
  const [startTyped, setStartTyped] = useState(false);
  const [endDate, setEndDate] = useState("");
  const [autoPost, setAutoPost] = useState(true);

  const changeFrequency = (value: string) => {
    const next = value as Frequency;
    setFrequency(next);
    // The first date follows the frequency until the user sets it by hand.
    if (!startTyped) setStartDate(recurringNextDate(entryDate, next, 1));
  };

  const submit = (event: FormEvent) => {
    event.preventDefault();
    if (startDate === "") return;
    create.mutate(
      {
        entryId,
        frequency,
        startDate,
        endDate: endDate === "" ? null : endDate,
        autoPost,
        name: name.trim() === "" ? null : name,
      },
      { onSuccess: onDone },
    );
  };

  return (
    <Modal
      show
      onHide={onCancel}
      title={t("label.repeat_this_entry", "Repeat this entry")}
      footer={
        <>
          <Button variant="secondary" onClick={onCancel}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button
            type="submit"
            form="repeat-journal-form"
            disabled={startDate === "" || create.isPending}
            loading={create.isPending}
          >
            {t("label.repeat_it", "Repeat it")}
          </Button>
        </>
      }
    >
      <form id="repeat-journal-form" onSubmit={submit} noValidate>
        <p>
          {t(
            "label.repeat_entry_help",
            "The same lines post again on each date, as a new manual entry. To change an amount later, stop this and repeat a new entry.",
          )}
        </p>
        {create.error ? <div className="alert alert-danger">{create.error.message}</div> : null}
        <div className="row g-3">
          <FormField className="col-12" label={t("label.name", "Name")}>
            <Input value={name} maxLength={150} onChange={(event) => setName(event.target.value)} />
          </FormField>
          <FormField className="col-12" label={t("label.repeat", "Repeat")}>
            <NativeSelect
              clearable={false}
              value={frequency}
              onChange={changeFrequency}
              options={frequencies.map((value) => ({ value, label: labels[value] }))}
            />
          </FormField>
          <FormField
            className="col-md-6"
            label={t("label.first_repeat", "First repeat")}
            help={t(
              "label.first_repeat_help",
              "A date already past posts at once, along with any others since.",
            )}
          >
            <Input
              type="date"
              value={startDate}
              onChange={(event) => {
                setStartTyped(true);
                setStartDate(event.target.value);
              }}
            />
          </FormField>
          <FormField
            className="col-md-6"
            label={t("label.last_repeat_optional", "Last repeat (optional)")}
            help={t("label.last_repeat_help", "Empty: until you stop it.")}
          >
            <Input type="date" value={endDate} onChange={(event) => setEndDate(event.target.value)} />
          </FormField>
          <div className="col-12">
            <Switch
              label={t("label.post_each_one", "Post each one")}
              checked={autoPost}
              onChange={(event) => setAutoPost(event.target.checked)}
            />
            <div className="form-text">
              {autoPost
                ? t("label.post_each_one_help", "Each repeat is posted on its date.")
                : t(
                    "label.save_each_as_draft_help",
                    "Each repeat is saved as a draft, for someone to check and post.",
                  )}
            </div>
          </div>
        </div>
      </form>
    </Modal>
  );
}
