import type { TranslationBundle } from "./bundle.js";

export const en: TranslationBundle = {
  messages: {
    "label.welcome_title": "Welcome to {{siteName}}",
    "label.welcome_lead": "Your business, in one place.",
    "login.title": "Sign in",
    "login.subtitle": "Sign in to continue to {{siteName}}.",
    "label.save": "Save",
    "label.cancel": "Cancel",
  },
  validators: {
    "validators.required": "This field is required.",
  },
  flash: {
    "flash.saved": "Saved.",
  },
};
