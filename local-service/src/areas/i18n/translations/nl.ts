import type { TranslationBundle } from "./bundle.js";

export const nl: TranslationBundle = {
  messages: {
    "label.welcome_title": "Welkom bij {{siteName}}",
    "label.welcome_lead": "Je bedrijf, op één plek.",
    "login.title": "Inloggen",
    "login.subtitle": "Log in om verder te gaan naar {{siteName}}.",
    "label.save": "Opslaan",
    "label.cancel": "Annuleren",
  },
  validators: {
    "validators.required": "Dit veld is verplicht.",
  },
  flash: {
    "flash.saved": "Opgeslagen.",
  },
};
