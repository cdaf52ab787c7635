/** Every key the client keeps in the browser's storage, in one place. */
export const storageKeys = {
  /** The access token: in local storage when remembered, else in this window's session storage. */
  token: "qv_jwt",
  remember: "qv_remember",
  refreshToken: "qv_refresh",
  company: "qv_company",
  /** The interface language, and whether the user chose it. */
  language: "qv_lang",
  languageManual: "qv_lang_manual",
  impersonate: "qv_impersonate",
  impersonateFailed: "qv_impersonate_failed",
  pendingInvite: "qv_pending_invite",
  /** The page a signed-out visit asked for, opened again after signing in (this window only). */
  returnPath: "qv_return_path",
  analyticsConsent: "qv_analytics_consent",
  signupHandoff: "qv_signup_handoff",
  signupOpened: "qv_signup_opened",
  signupUrl: "qv_signup_url",
  rememberedHandoffId: "qv_signup_handoff_id",
  /** Followed by the company id: where the reference sync stopped. */
  syncCursorPrefix: "qv_sync_cursor_",
  /** Followed by an account id: the terms, currency and language of its last saved document. */
  documentDefaultsPrefix: "qv_doc_defaults_",
  /** Which columns the document lines table shows, for every document type and company. */
  lineColumns: "qv_form_columns",
  /** The document designer's basic or advanced mode. */
  documentDesignMode: "qv_doc_design_mode",
} as const;
