import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect, type NativeSelectOption } from "../../foundation/ui/NativeSelect";
import { fieldErrorsOfFailure } from "../../foundation/api/fieldErrors";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  campaignOptionsQuery,
  campaignQuery,
  useSaveCampaign,
  useSendCampaign,
  type CampaignForm,
} from "../api/mailing";
import { emptyCampaignForm, hasUnsavedChanges } from "../model/campaigns";
import { useSendToasts } from "./useSendToasts";

export type CampaignEditorDialogProps = { campaignId: string | null; onClose: () => void };

/** The campaign editor; an existing campaign is loaded first. */
export function CampaignEditorDialog({ campaignId, onClose }: CampaignEditorDialogProps) {
  const { t } = useTranslation();
  const loaded = useQuery({ ...campaignQuery(campaignId ?? ""), enabled: campaignId !== null });
  const title =
    campaignId === null ? t("label.new_campaign", "New campaign") : t("label.edit_campaign", "Edit campaign");
  if (campaignId !== null && !loaded.data)
    return (
      <Modal show onHide={onClose} size="lg" title={title}>
        {loaded.isError ? (
          <Alert tone="error">{loaded.error.message}</Alert>
        ) : (
          <p className="mb-0">{t("label.loading", "Loading…")}</p>
        )}
      </Modal>
    );
  return (
    <CampaignEditor
      campaignId={campaignId}
      loaded={loaded.data ?? emptyCampaignForm}
      title={title}
      onClose={onClose}
    />
  );
}

type CampaignEditorProps = {
  campaignId: string | null;
  loaded: CampaignForm;
  title: string;
  onClose: () => void;
};

function CampaignEditor({ campaignId, loaded, title, onClose }: CampaignEditorProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const sendToasts = useSendToasts();
  const [form, setForm] = useState<CampaignForm>(loaded);
  const options = useQuery(campaignOptionsQuery());
  const save = useSaveCampaign();
  const send = useSendCampaign();
  const errors = fieldErrorsOfFailure(save.error);
  const busy = save.isPending || send.isPending;
  const set = (patch: Partial<CampaignForm>) => setForm((current) => ({ ...current, ...patch }));
  const failedSave = (error: Error) =>
    Object.keys(fieldErrorsOfFailure(error)).length === 0 &&
    flash.toast.error(error.message || t("message.campaign_save_failed", "Could not save the campaign."));

  const submit = () => {
    if (busy) return;
    save.mutate(
      { campaignId, body: form },
      {
        onSuccess: () => {
          if (campaignId === null) flash.success("campaign_create_success", "Campaign created.");
          else flash.success("campaign_update_success", "Campaign updated.");
          onClose();
        },
        onError: failedSave,
      },
    );
  };
  const sendNow = async () => {
    if (campaignId === null || busy) return;
    const confirmed = await confirm({
      title: t("confirm.send_this_campaign", "Send this campaign to all list contacts?"),
      confirmLabel: t("label.send", "Send"),
    });
    if (!confirmed) return;
    const deliver = () =>
      send.mutate(campaignId, {
        onSuccess: (answer) => {
          sendToasts(answer);
          onClose();
        },
        onError: (error) =>
          flash.toast.error(
            error.message || t("message.campaign_send_failed", "Could not send the campaign."),
          ),
      });
    // Edits not stored yet would go out in their old form: store them first, and send only then.
    if (!hasUnsavedChanges(form, loaded)) return deliver();
    save.mutate({ campaignId, body: form }, { onSuccess: deliver, onError: failedSave });
  };

  const select = (
    key: keyof CampaignForm,
    label: string,
    choices: NativeSelectOption[] | undefined,
    placeholder: string,
  ) => (
    <FormField label={label} error={errors[key]}>
      <NativeSelect
        value={form[key]}
        disabled={busy}
        placeholder={placeholder}
        onChange={(value) => set({ [key]: value })}
        options={choices ?? []}
      />
    </FormField>
  );
  const textField = (
    key: keyof CampaignForm,
    label: string,
    extra: { required?: boolean; placeholder?: string; autoFocus?: boolean } = {},
  ) => (
    <FormField label={label} error={errors[key]} required={extra.required}>
      <Input
        value={form[key]}
        disabled={busy}
        autoFocus={extra.autoFocus}
        placeholder={extra.placeholder}
        onChange={(event) => set({ [key]: event.target.value })}
      />
    </FormField>
  );
  const choose = t("label.select_placeholder", "— select —");

  return (
    <Modal
      show
      onHide={onClose}
      size="lg"
      title={title}
      footer={
        <div className="d-flex w-100 gap-2">
          {campaignId !== null && (
            <Button
              variant="soft"
              className="me-auto"
              loading={send.isPending}
              disabled={busy}
              onClick={() => void sendNow()}
            >
              {t("label.send_campaign", "Send campaign")}
            </Button>
          )}
          <Button
            variant="secondary"
            className={campaignId === null ? "ms-auto" : undefined}
            onClick={onClose}
          >
            {t("label.cancel", "Cancel")}
          </Button>
          <Button loading={save.isPending} disabled={busy} onClick={submit}>
            {campaignId === null
              ? t("label.create_campaign", "Create campaign")
              : t("label.save_changes", "Save changes")}
          </Button>
        </div>
      }
    >
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        <div className="row g-3">
          <div className="col-md-6">
            {textField("name", t("label.campaign_name", "Campaign name"), {
              required: true,
              autoFocus: true,
            })}
          </div>
          <div className="col-md-6">
            {textField("subject", t("label.email_subject", "Email subject"), { required: true })}
          </div>
          <div className="col-md-6">
            {select(
              "fromEmail",
              t("label.sender_email", "Sender email"),
              options.data?.senderOptions,
              t("label.select_sender", "— select sender —"),
            )}
          </div>
          <div className="col-md-6">{textField("fromName", t("label.sender_name", "Sender name"))}</div>
          <div className="col-md-6">
            {select(
              "listId",
              t("label.send_to_list", "Send to list"),
              options.data?.listOptions,
              t("label.select_list", "— select list —"),
            )}
          </div>
          <div className="col-md-6">
            {select(
              "emailDesignId",
              t("label.email_design", "Email design"),
              options.data?.designOptions,
              t("label.select_design", "— select design —"),
            )}
          </div>
          <div className="col-12">
            {textField("preHeader", t("label.preheader_text", "Preheader text"), {
              placeholder: t("label.preheader_placeholder", "Short preview shown in inbox"),
            })}
          </div>
          <div className="col-md-6">
            {select("schedule", t("label.schedule", "Schedule"), options.data?.scheduleOptions, choose)}
          </div>
          <div className="col-md-6">
            {select("status", t("label.status", "Status"), options.data?.statusOptions, choose)}
          </div>
          <div className="col-md-6">
            <FormField label={t("label.schedule_time", "Schedule time")}>
              <Input
                type="datetime-local"
                value={form.scheduleTime}
                disabled={busy}
                onChange={(event) => set({ scheduleTime: event.target.value })}
              />
            </FormField>
          </div>
          <div className="col-md-6">
            {select(
              "scheduleTimezone",
              t("label.schedule_timezone", "Schedule timezone"),
              options.data?.timezoneOptions,
              choose,
            )}
          </div>
        </div>
        <button type="submit" hidden aria-hidden="true" tabIndex={-1} />
      </form>
    </Modal>
  );
}
